#pragma once

namespace brix {

struct NetworkAssetManager;

/// Registers every scene and screen with the running engine. Loading `kInitScene` then starts the game.
void RegisterContent(const NetworkAssetManager& settings);

}  // namespace brix
