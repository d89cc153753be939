#include "content/match/DeliveryFlight.h"

#include "content/match/Tuning.h"
#include "game/delivery/bowler/BowlerRunUp.h"
#include "game/delivery/input/SwipeLine.h"
#include "game/delivery/tables/BounceCell.h"

namespace brix {
namespace {

constexpr int kStraightClassIndex = 2;

/// The drop below a straight line is this times the square of the clip time.
constexpr float kDip = 2;

}  // namespace

DeliveryFlight::DeliveryFlight(const DeliveryKey& key) {
    const auto& tuning = Tuning::Get().delivery;
    const BounceCell cell = BounceCell::Of(key);
    bounce = {cell.X(), tuning.ballRadius, cell.Z()};
    rise = tuning.bounceByLength.at(key.LengthIndex());
    swings = GroupOfDeliveryType(key.type) != DeliveryGroup::Spin;
    deviation = (swings ? tuning.swing : tuning.spinTurn)
                    .at(SwipeLine::GetAbsoluteLateralMotionIndex(key.type) + kStraightClassIndex);
}

Vector3 DeliveryFlight::At(float clipTime) const {
    constexpr Vector3 kRelease = BowlerRunUp::rp0;
    const float bounceTime = (kRelease.z - bounce.z) / kPace;
    const Vector3 straight = kRelease + (bounce - kRelease) * (clipTime / bounceTime);
    const float sinceBounce = clipTime - bounceTime;
    if (sinceBounce > 0) {
        return {straight.x + deviation * kPace * sinceBounce, bounce.y + (rise - kDip * sinceBounce) * sinceBounce,
                straight.z};
    }
    // Both curves are zero at the hand and at the marker.
    const float bow = -clipTime * sinceBounce;
    return straight + Vector3{swings ? -deviation * kPace * bow / bounceTime : 0, kDip * bow, 0};
}

}  // namespace brix
