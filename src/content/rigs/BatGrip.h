#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

/// Holds the visible bat, which hangs from the top hand: keeps the bottom hand on the handle while poses are being
/// blended, and brings the blade to the ball at a contact, which the assist volumes grant well off the animated swing.
/// Once a shot is pressed the delivered ball may be met as it passes `hittingBat`, so as it comes the blade goes to
/// where that will be, and is there if it happens.
class BatGrip final : public Component {
public:
    BatGrip(const GameObject& figure, Ref<GameObject> hittingBat);

    /// The delivered ball, in a match.
    Ref<GameObject> ball2;

private:
    void OnEnable() override;
    void OnAnimatorIK() override;

    /// Where the blade is brought, and how far: 1 at the contact, easing to 0 as the stroke carries on.
    struct Reach {
        Vector3 point;
        float weight = 0;
    };
    Reach ReachForBall();
    /// How far the hands can go towards `shift` before the arm that ends at `wrist` is straight.
    static Vector3 WithinReach(const GameObject& hand, Vector3 wrist, Vector3 shift);

    Ref<GameObject> bat;
    Ref<GameObject> bottomFist;
    Ref<GameObject> bottomGrip;
    Ref<GameObject> hittingBat;
    Vector3 contactPoint;
    double contactTime = -1;
    /// Where the delivered ball was a frame ago, and where the blade was last going to meet it.
    std::optional<Vector3> lastBallPosition;
    Reach approach;
    bool isShotPressed = false;
};

}  // namespace brix
