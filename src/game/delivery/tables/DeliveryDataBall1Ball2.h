#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace brix {

/// One bowler's clip indexes by animation key: the flight to the pitch, and the flight after the bounce.
struct Ball1Ball2Animations {
    std::map<std::string, int> ball1AnimationIndex;
    std::map<std::string, int> ball2AnimationIndex;
};

/// The fixed tables of the drag-to-bowl ball.
class DeliveryDataBall1Ball2 {
public:
    DeliveryDataBall1Ball2() = delete;

    /// Bounce positions on the pitch, column by column, from the finest grid to the coarsest.
    static const std::vector<Vector3> bI_6_12_Data;
    static const std::vector<Vector3> bI_3_4_Data;
    static const std::vector<Vector3> bI_2_2_Data;
    static const Ball1Ball2Animations FastBowlerAnimations;
    static const Ball1Ball2Animations SlowBowlerAnimations;
    static constexpr std::array<int, 61> BI_Data{2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0, 2, 2, 2, 2, 1, 1, 1, 1, 1};

    /// Length class 1 and lateral class -3 read "1-3".
    static std::string AnimationKey(int lengthClass, int lateralClass);
};

}  // namespace brix
