#pragma once

namespace brix {

/// The opacity of a stick that can be used now, and of one that cannot.
inline constexpr float fullVisibility = 1;
inline constexpr float partialVisibility = 0.3F;

}  // namespace brix
