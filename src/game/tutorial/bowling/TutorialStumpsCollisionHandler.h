#pragma once

#include "engine/physics/Collider.h"
#include "game/batting/stumps/StumpsCollisionType.h"
#include "game/delivery/ball/BallTags.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

/// The volume of one stump in the bowling tutorial: it announces every ball that hits it.
class TutorialStumpsCollisionHandler final : public Component {
public:
    StumpsCollisionType stumpsCollisionType = StumpsCollisionType::None;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag(kTagBall2Parent) && !other.HasTag(kTagBall3)) return;
        HalvEventHandler::TriggerEvent(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, stumpsCollisionType);
    }
};

}  // namespace brix
