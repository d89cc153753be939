#pragma once

namespace brix {

struct NetworkAssetManager;

/// The first scene: it applies the settings and loads the managers, and goes when a menu arrives.
void RegisterInitScene(const NetworkAssetManager& settings);

}  // namespace brix
