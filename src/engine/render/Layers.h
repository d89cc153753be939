#pragma once

#include <cstdint>

namespace brix {

/// Each renderer lies in one of 32 layers; cameras and lights name the layers that they reach.
using LayerMask = std::uint32_t;

inline constexpr int kWorldLayer = 0;

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

}  // namespace brix
