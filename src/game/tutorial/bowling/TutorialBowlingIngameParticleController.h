#pragma once

#include "game/frame/effects/IngameParticleController.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

/// The bowling tutorial's effects: nothing during play, confetti and fireworks at the celebration.
class TutorialBowlingIngameParticleController final : public IngameParticleController {
    void OnEnable() override {
        Listen(this, EventID::EVENT_TUTORIAL_BOWLING_CELEBRATION, [this] { StartStage8(); });
    }
};

}  // namespace brix
