#pragma once

#include "game/frame/events/Payload.h"
#include "game/frame/state/ContactQuality.h"

namespace brix {

/// How the bat has hit the ball: the payload of EVENT_BALL2_CONTACT_WITH_BAT.
struct BallHit {
    float force = 0;
    /// Of unit length, or half that for an outside edge.
    Vector3 direction;
    Vector3 contactPoint;
    ContactQuality quality = ContactQuality::Contact_Quality_0;

    static BallHit From(const Payload& table) {
        return {table["FinalBall3Force"].Get<float>(), table["Ball3Direction"].Get<Vector3>(),
                table["Ball2ContactPoint"].Get<Vector3>(), table["ContactQuality"].Get<ContactQuality>()};
    }

    PayloadTable ToTable() const {
        return {{"FinalBall3Force", force},
                {"Ball3Direction", direction},
                {"Ball2ContactPoint", contactPoint},
                {"ContactQuality", quality}};
    }
};

}  // namespace brix
