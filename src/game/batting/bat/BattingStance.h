#pragma once

namespace brix {

/// The foot on which the batsman plays.
enum class BattingStance { BackFoot = -1, None = 0, FrontFoot = 1 };

}  // namespace brix
