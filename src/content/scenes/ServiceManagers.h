#pragma once

namespace brix {

/// Adds analytics, the kits' start-up, rewarded videos, notifications and toasts to the scene being built.
void AddServiceManagers();

}  // namespace brix
