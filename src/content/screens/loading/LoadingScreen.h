#pragma once

namespace brix {

/// Adds the loading screen, with its bar, its tips and the pre-match overlay, to the scene being built.
void AddLoadingScreen();

}  // namespace brix
