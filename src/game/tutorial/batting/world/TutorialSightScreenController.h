#pragma once

#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {

/// Greets the player on the sight screen, and hides its object once the welcome is over.
class TutorialSightScreenController : public Component {
public:
    Ref<WorldText> text;

private:
    void OnEnable() override {
        Listen(this, EventID::TUTORIAL_STAGE_START, [this](const Payload& stage) {
            if (StageOf(stage) == BattingStage::kWelcome) text->text = "Get Ready\nChamp";
            if (StageOf(stage) == BattingStage::kHoldPhone) gameObject->SetActive(false);
        });
    }
};

}  // namespace brix
