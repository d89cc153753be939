#pragma once

namespace brix {

/// The kinds of bowler.
enum class BowlerDataType { Fast, OffSpin, LegSpin };

}  // namespace brix
