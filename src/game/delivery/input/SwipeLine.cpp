/*
 * Finds the line of a swipe by comparing its signed angle with five rising thresholds. The
 * delivery type is first reduced to a direction of sideways movement. That direction, the bowler
 * kind and the length then pick the thresholds, so the same lean can give different lines for
 * different balls.
 */
#include "game/delivery/input/SwipeLine.h"

#include <algorithm>
#include <utility>

#include "game/frame/state/HalvaneConfig.h"

namespace brix::SwipeLine {
namespace {

// Indexed by delivery type: type 24 gives 0 and moves straight, type 15 gives -2.
constexpr std::array kLateralMotion = {0, 1,  -1, 0,  1, -1, 0, 1,  -1, 0,  1, -1, 1,  -1,
                                       2, -2, 1,  -1, 1, -1, 2, -2, 2,  -2, 0, 1,  -1, 1};

struct ByLength {
    Thresholds length1, length3, length5, length7;

    const Thresholds& At(int length) const {
        switch (length) {
            case 1: return length1;
            case 3: return length3;
            case 7: return length7;
            default: return length5;
        }
    }
};

using ByDirection = std::array<ByLength, 3>;

constexpr ByLength kStraight{{-11, -5, 0, 4, 9}, {-9, -5, 0, 4, 7}, {-8, -4, 0, 3, 6}, {-11, -5, 0, 4, 9}};
// The entries follow the order of `BallDirection`, whose value is used as the index: left,
// straight, right.
constexpr ByDirection kSpinSets = {{
    {{-1, 5, 10, 14, 19}, {1, 5, 10, 14, 17}, {2, 6, 10, 13, 16}, {-1, 5, 10, 14, 19}},
    kStraight,
    {{-16, -11, -5, 0, 4}, {-16, -9, -5, 0, 4}, {-16, -8, -4, 0, 3}, {-16, -11, -5, 0, 4}},
}};
constexpr ByDirection kFastSets = {{
    {{-5, -1, 4, 8, 12}, {-3, 1, 7, 11, 16}, {-3, 1, 7, 11, 16}, {-6, -1, 2, 5, 8}},
    kStraight,
    {{-11, -4, 1, 5, 10}, {-12, -4, -1, 4, 9}, {-12, -4, -1, 4, 9}, {-10, -3, 1, 5, 10}},
}};

}  // namespace

int GetAbsoluteLateralMotionIndex(int deliveryType) {
    const bool isListed = deliveryType >= 0 && std::cmp_less(deliveryType, kLateralMotion.size());
    // An unlisted type gives -1, which `DirectionOf` then reads as left.
    return isListed ? kLateralMotion[deliveryType] : -1;
}

BallDirection DirectionOf(int deliveryType) {
    const int lateral = GetAbsoluteLateralMotionIndex(deliveryType);
    if (lateral == 0) return BallDirection::Straight;
    return lateral < 0 ? BallDirection::Left : BallDirection::Right;
}

int GetLine(int angle, int length, SwipeType swipeType, BallDirection direction) {
    const ByDirection& sets = HalvaneConfig::IS_BOWLER_SPINNER == 1 ? kSpinSets : kFastSets;
    // The angle comes in without a sign, so the side supplies it: a lean of 6 degrees is 6 for
    // `LeftSide` and -6 for `RightSide`.
    return GetLineForAngle(swipeType == SwipeType::LeftSide ? angle : -angle,
                           sets[static_cast<int>(direction)].At(length));
}

int GetLineForAngle(int angle, const Thresholds& thresholds) {
    return 1 + static_cast<int>(std::ranges::upper_bound(thresholds, angle) - thresholds.begin());
}

}  // namespace brix::SwipeLine
