/*
 * Wraps cyclic values, steps towards a target and rounds.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace brix::math {

float Repeat(float value, float length) {
    // Rounding down serves negative values too: -30 over 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which is outside the range and so
    // becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, hence -20. Exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace brix::math
