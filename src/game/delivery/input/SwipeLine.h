#pragma once

#include <array>

namespace brix {

/// A swipe that leans to the left of the screen is `RightSide`: it goes to the batsman's right.
enum class SwipeType { RightSide, LeftSide };

/// Which way a delivery moves after it has pitched, as the bowler sees it.
enum class BallDirection { Left, Straight, Right };

/// Turns the lean of a bowling swipe into one of the six lines.
namespace SwipeLine {

/// The signed angles, in degrees, at which lines 2 to 6 begin.
using Thresholds = std::array<int, 5>;

/// How far a delivery type moves sideways: from -2, far left, to 2.
int GetAbsoluteLateralMotionIndex(int deliveryType);
BallDirection DirectionOf(int deliveryType);

int GetLine(int angle, int length, SwipeType swipeType, BallDirection direction);
int GetLineForAngle(int angle, const Thresholds& thresholds);

}  // namespace SwipeLine

}  // namespace brix
