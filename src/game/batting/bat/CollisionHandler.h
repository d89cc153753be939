#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "game/delivery/ball/BallTags.h"
#include "game/delivery/ball/FakeCollisionType.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

/// An assist volume: reports its kind on every physics step that the delivered ball spends inside it.
class CollisionHandler : public Component {
public:
    FakeCollisionType collisionType = FakeCollisionType::FC_None;

private:
    void OnTriggerStay(Collider& other) override {
        if (other.HasTag(kTagBall2) || other.HasTag(kTagBall2Parent))
            HalvEventHandler::TriggerEvent(EventID::EVENT_ON_FAKE_COLLIDER_TRIGGERED, collisionType);
    }
};

}  // namespace brix
