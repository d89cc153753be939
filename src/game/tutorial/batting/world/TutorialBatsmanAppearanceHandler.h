/*
 * Deactivates the hand object on start and activates it when a stage-start event carries the
 * number in GlobalVariables::onboardingMaxStages. Nothing here hides it again after that, and the
 * starts of other stages leave it as it is.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/common/TutorialStage.h"

namespace brix {

/// Keeps the batsman's bare hands hidden until the last stage.
class TutorialBatsmanAppearanceHandler : public Component {
public:
    Ref<GameObject> handObject;

    void ToggleHands(bool show) { handObject->SetActive(show); }

private:
    void OnStart() override { ToggleHands(false); }
    void OnEnable() override {
        Listen(this, EventID::TUTORIAL_STAGE_START, [this](const Payload& stage) {
            if (StageOf(stage) == GlobalVariables::onboardingMaxStages) ToggleHands(true);
        });
    }
};

}  // namespace brix
