/*
 * Computes the bounce grids and clip tables during static initialisation. `Grid` crosses two axes
 * held in whole tenths, and `ClipPairs` walks length and lateral classes, asking a formula for
 * each first clip. Both maps are filled under the same `AnimationKey`, so one key finds the two
 * halves of a flight.
 */
#include "game/delivery/tables/DeliveryDataBall1Ball2.h"

namespace brix {
namespace {

constexpr int kWidestLateralClass = 3;

/// In tenths of a metre, so that each value becomes the float nearest to its decimal.
struct GridAxis {
    int count;
    int first;
    int step;

    float At(int index) const { return static_cast<float>(first + step * index) / 10; }
};

// The row index runs fastest, so in an 18-row grid point 20 is column 1, row 2.
std::vector<Vector3> Grid(GridAxis columns, GridAxis rows) {
    std::vector<Vector3> points;
    for (int column = 0; column < columns.count; ++column) {
        for (int row = 0; row < rows.count; ++row) points.push_back({columns.At(column), 0, rows.At(row)});
    }
    return points;
}

int SlowFirstClip(int length, int /*lateral*/) {
    return 10 - 2 * length;
}

// For sideways classes each length owns a block of twelve clips, six pairs: length 5 uses 12 to
// 23, with lateral -3 at 84 - 60 - 12 = 12 and lateral 3 at 86 - 60 - 12 = 14.
int FastFirstClip(int length, int lateral) {
    if (lateral > 0) return 86 - 12 * length - 4 * lateral;
    if (lateral < 0) return 84 - 12 * length + 4 * lateral;
    // The straight formula would give 0 for length 5, so that length takes 1.
    return length == 5 ? 1 : SlowFirstClip(length, lateral);
}

/// Each second clip follows its first.
Ball1Ball2Animations ClipPairs(int firstLength, int lastLength, int (*firstClip)(int, int)) {
    Ball1Ball2Animations maps;
    for (int length = firstLength; length <= lastLength; ++length) {
        for (int lateral = -kWidestLateralClass; lateral <= kWidestLateralClass; ++lateral) {
            const std::string key = DeliveryDataBall1Ball2::AnimationKey(length, lateral);
            maps.ball1AnimationIndex[key] = firstClip(length, lateral);
            maps.ball2AnimationIndex[key] = firstClip(length, lateral) + 1;
        }
    }
    return maps;
}

}  // namespace

// Six columns from 0.8 down to -1.2 and eighteen rows from -0.4 up to 6.4 give 108 points.
const std::vector<Vector3> DeliveryDataBall1Ball2::bI_6_12_Data = Grid({6, 8, -4}, {18, -4, 4});
const std::vector<Vector3> DeliveryDataBall1Ball2::bI_3_4_Data = Grid({3, 4, -8}, {6, 4, 12});
const std::vector<Vector3> DeliveryDataBall1Ball2::bI_2_2_Data = Grid({2, 0, -12}, {3, 16, 24});
const Ball1Ball2Animations DeliveryDataBall1Ball2::FastBowlerAnimations = ClipPairs(1, 5, FastFirstClip);
const Ball1Ball2Animations DeliveryDataBall1Ball2::SlowBowlerAnimations = ClipPairs(0, 2, SlowFirstClip);

std::string DeliveryDataBall1Ball2::AnimationKey(int lengthClass, int lateralClass) {
    return std::to_string(lengthClass) + std::to_string(lateralClass);
}

}  // namespace brix
