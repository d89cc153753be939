#pragma once

namespace brix {

/// The kind of match being played; `None` on the dashboard.
enum class GameMode { None, SinglePlayer, Multiplayer };

}  // namespace brix
