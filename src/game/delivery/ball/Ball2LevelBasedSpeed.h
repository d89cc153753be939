#pragma once

#include <array>

#include "game/delivery/tables/DeliveryKey.h"

namespace brix {

/// The share of its natural pace at which the computer bowls a delivery.
class Ball2LevelBasedSpeed {
public:
    Ball2LevelBasedSpeed() = delete;

    /// By `GetIndex`. These ramps are not in use: every level has the same pace.
    using ByGroup = std::array<float, 3>;
    static constexpr ByGroup speedMultiplier_0_4{0.65F, 0.65F, 0.7F};
    static constexpr ByGroup speedMultiplier_5_10{0.7F, 0.7F, 0.8F};
    static constexpr ByGroup speedMultiplier_11_20{0.8F, 0.8F, 0.8F};
    static constexpr ByGroup speedMultiplier_21_30{0.9F, 0.9F, 0.9F};
    static constexpr ByGroup speedMultiplier_31_40{1, 1, 1};
    static constexpr ByGroup speedMultiplier_41_50{1, 1, 1};

    static float GetLevelBasedSpeedMultiplier(int /*levelIndex*/, int /*deliveryType*/) { return 0.85F; }
    static int GetIndex(int deliveryType) { return static_cast<int>(GroupOfDeliveryType(deliveryType)); }
};

}  // namespace brix
