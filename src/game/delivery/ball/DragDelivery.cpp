/*
 * Turns one drag into a length class, a lateral class, a turn angle and an animator speed, reading
 * every limit from one of two constant rows that isSpinBowler picks. Aim writes these fields and
 * SpinPerFrame reads the angle back, so isSpinBowler must be set before Aim and stay unchanged
 * afterwards. No clock or random number enters, so equal drags give equal results.
 */
#include "game/delivery/ball/DragDelivery.h"

#include <algorithm>
#include <cmath>

namespace brix {
namespace {

struct BowlerStyle {
    /// Each band of the upward drag is one length class; the last has no end.
    int firstLength;
    int lastLength;
    float lengthBand;
    float widestAngle;
    float slowest;
    float fastest;
    float slowingPerDegree;
    /// The ball rolls forwards up to the first angle, askew up to the second and sideways beyond.
    float forwardSpinUpTo;
    float skewSpinUpTo;
};

constexpr BowlerStyle kSpin{0, 2, 130, 15, 0.8F, 1.5F, 0.03F, 3, 11};
constexpr BowlerStyle kFast{1, 5, 80, 10, 1, 2.4F, 0.06F, 2, 7};

constexpr float kLateralLimits[] = {20, 100, 200};
constexpr float kSwipeForWidestAngle = 322;
constexpr float kFullSpinDegrees = 50;
constexpr float kSkewSpinDegrees = 25;

}  // namespace

void DragDelivery::Aim(Vector2 swipe) {
    const BowlerStyle& style = isSpinBowler ? kSpin : kFast;
    if (swipe.y >= 0) {
        dY = style.firstLength;
        // Limits are exclusive. An upward drag of 300 passes 130 and 260 for a spinner, giving
        // class 2; for a fast bowler it passes 80, 160 and 240, giving 1 + 3 = 4.
        for (float limit = style.lengthBand; swipe.y > limit && dY < style.lastLength; limit += style.lengthBand) ++dY;
    }

    const float sideways = std::abs(swipe.x);
    const int side = swipe.x < 0 ? -1 : 1;
    // A sideways drag of -150 passes 20 and 100, so dX is -2.
    dX = side * static_cast<int>(std::ranges::count_if(kLateralLimits, [=](float limit) { return sideways > limit; }));

    const float angle = style.widestAngle * math::Clamp01(sideways / kSwipeForWidestAngle);
    currentBall2Angle = static_cast<float>(side) * angle;

    const float straightSpeed = math::Lerp(style.slowest, style.fastest, swipe.y / (kReleaseLineY - kCancelLineY));
    // The angle counts in whole degrees: a spinner's 7.5 slows the ball by 7 * 0.03, or 21%. The
    // lower bound also covers a drag that ends below the cancel line.
    currentSpeed = std::max(style.slowest, straightSpeed * (1 - style.slowingPerDegree * std::trunc(angle)));
}

const Ball1Ball2Animations& DragDelivery::Animations() const {
    return isSpinBowler ? DeliveryDataBall1Ball2::SlowBowlerAnimations : DeliveryDataBall1Ball2::FastBowlerAnimations;
}

Quaternion DragDelivery::SpinPerFrame() const {
    const BowlerStyle& style = isSpinBowler ? kSpin : kFast;
    const float angle = std::abs(currentBall2Angle);
    if (angle <= style.forwardSpinUpTo) return Quaternion::AngleAxis(kFullSpinDegrees, Vector3::Right());
    if (angle <= style.skewSpinUpTo) return Quaternion::AngleAxis(kSkewSpinDegrees, Vector3{1, 1, 0}.Normalized());
    return Quaternion::AngleAxis(kFullSpinDegrees, Vector3::Up());
}

}  // namespace brix
