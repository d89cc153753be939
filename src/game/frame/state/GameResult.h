#pragma once

namespace brix {

/// A match's result for the local player.
enum class GameResult { IN_PROGRESS = 1, LOSS, DRAW, WIN, ABANDON };

}  // namespace brix
