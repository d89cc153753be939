#pragma once

#include "game/delivery/tables/DeliveryKey.h"

namespace brix {

/// The cell of the grid on the pitch in which a delivery lands. Columns run from the off side to the leg side, rows
/// from the batsman towards the bowler.
struct BounceCell {
    int column = 0;
    int row = 0;

    static BounceCell Of(const DeliveryKey& key);

    // Worked out in hundredths so that each is the float nearest to its decimal.
    float X() const { return static_cast<float>(135 - 10 * column) / 100; }
    float Z() const { return static_cast<float>(30 * row - 180) / 100; }
};

}  // namespace brix
