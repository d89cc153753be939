#pragma once

#include <array>

namespace brix {

/// The delivery types behind the five buttons of a fast bowler (kind 0) and a spinner (kind 1).
class DeliveryType {
public:
    DeliveryType() = delete;

    static constexpr int kButtonCount = 5;
    static constexpr int kStraightButton = 2;
    using Row = std::array<int, kButtonCount>;

    static constexpr std::array<Row, 2> deliveryTypeBasedOnIndex = {{{15, 26, 24, 25, 14}, {21, 5, 3, 4, 20}}};

    /// Throws for any other kind.
    static const Row& GetDeliveryTypeBasedOnIndex(int bowlerType) { return deliveryTypeBasedOnIndex.at(bowlerType); }
};

}  // namespace brix
