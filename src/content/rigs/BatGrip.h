#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

/// Holds the visible bat, which hangs from the top hand: keeps the bottom hand on the handle while poses are being
/// blended, and brings the blade to the ball at a contact, which the assist volumes grant well off the animated swing.
class BatGrip final : public Component {
public:
    explicit BatGrip(const GameObject& figure);

private:
    void OnEnable() override;
    void OnAnimatorIK() override;

    /// 1 at the contact, easing to 0 as the stroke carries on.
    float ContactWeight() const;
    /// How far the hands can go towards `shift` before the arm that ends at `wrist` is straight.
    static Vector3 WithinReach(const GameObject& hand, Vector3 wrist, Vector3 shift);

    Ref<GameObject> bat;
    Ref<GameObject> bottomFist;
    Ref<GameObject> bottomGrip;
    Vector3 contactPoint;
    double contactTime = -1;
};

}  // namespace brix
