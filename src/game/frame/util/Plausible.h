#pragma once

#include <algorithm>

namespace brix {

/// A count that comes from a file or over the network, limited so that sums and small multiples of it cannot overflow.
constexpr int Plausible(int count) {
    constexpr int kLargest = 1'000'000;
    return std::clamp(count, -kLargest, kLargest);
}

}  // namespace brix
