#pragma once

namespace brix {

/// Which stump a ball has hit.
enum class StumpsCollisionType { None, LegStump, MiddleStump, OffStump };

}  // namespace brix
