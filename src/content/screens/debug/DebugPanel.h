#pragma once

namespace brix {

/// Adds the tester's keys and their hidden panel to the scene being built, in a development build only.
void AddDebugPanel();

}  // namespace brix
