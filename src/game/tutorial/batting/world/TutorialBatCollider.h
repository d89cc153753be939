#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Sits on the bat's trigger. The first touch of a stage swaps the waiting ball for the hit ball and launches that.
class TutorialBatCollider : public Component {
public:
    /// The name by which the waiting ball is known.
    static constexpr char kBallName[] = "Ball1";

    /// Its right axis is the launch direction.
    Ref<GameObject> bat;
    Ref<GameObject> ball3;
    float batSpeed = 60;
    float ballSpeed = 5;

    void HitTheBall(float speedOfBat);
    void ResetOnDelivery() { isTriggered = false; }
    void EventOnDeliveryStarted() { ResetOnDelivery(); }
    static void ToggleFakeColliders(bool show, GameObject& colliders);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    bool isTriggered = false;
};

}  // namespace brix
