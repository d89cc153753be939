#pragma once

#include <array>

#include "game/tutorial/common/CoachPanel.h"

namespace brix {

class Payload;

/// The full-screen coach who welcomes the player, shows how to hold the phone and congratulates at the end. It must not
/// sit on the panel itself, which is hidden during play.
class TutorialCoachPanel : public CoachPanel {
public:
    /// Where the box goes for the congratulation, and for the phone hint.
    std::array<Ref<GameObject>, 2> InstructionBoxWithSliderEndPosition;
    /// The box's heading, for the welcome only.
    Ref<GameObject> header;

private:
    void OnCreate() override;
    void OnEnable() override;

    void TutorialStageStart_X(const Payload& stage);
    Routine ShowPhoneHint();
    Routine Congratulate();

    void ResetAnimationInstructionBoxWithSlider_NEW();
    void AnimateInstructionBoxWithSlider_New();
    void AnimateCoachStage1();
    GameObject& Panel() const;

    int currentTutorialStage = 0;
};

}  // namespace brix
