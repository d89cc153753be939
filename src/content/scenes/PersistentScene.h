#pragma once

namespace brix {

/// The scene of the managers and the loading screen, which live for the whole run.
void RegisterPersistentScene();

}  // namespace brix
