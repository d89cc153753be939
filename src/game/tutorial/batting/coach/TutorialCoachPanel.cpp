/*
 * Runs the full-screen coach from the stage announcements: a welcome, a timed phone hint, and a
 * timed congratulation after play. The announced stage is stored before anything else, because the
 * box reset reads it to choose the box's place and the coach's pose. Both timed sequences are
 * coroutines that reset the box before animating it. The panel is switched off at the first walk
 * and on again by the congratulation.
 */
#include "game/tutorial/batting/coach/TutorialCoachPanel.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

constexpr int kWelcomePose = 0;
constexpr int kPhonePose = 1;
constexpr int kCongratulationPose = 2;

constexpr float kReadingSeconds = 1.8F;
constexpr float kPoseChangeSeconds = 0.01F;
constexpr float kPhoneHintDelay = 0.8F;
/// The batsman celebrates alone for this long.
constexpr float kCongratulationDelay = 1.8F;
constexpr float kPanelSettleSeconds = 0.05F;
constexpr float kReturnDelay = 0.5F;

}  // namespace

void TutorialCoachPanel::OnCreate() {
    ShowPose(kWelcomePose);
    ResetCoach();
    ResetAnimationInstructionBoxWithSlider_NEW();
}

void TutorialCoachPanel::OnEnable() {
    Listen(this, EventID::TUTORIAL_STAGE_START, &TutorialCoachPanel::TutorialStageStart_X);
}

void TutorialCoachPanel::TutorialStageStart_X(const Payload& stage) {
    currentTutorialStage = StageOf(stage);
    switch (currentTutorialStage) {
        case BattingStage::kWelcome:
            AnimateCoachStage1();
            instructionText->text = "Welcome Champ to Brix academy, lets learn to BAT.";
            break;
        case BattingStage::kHoldPhone: StartRoutine(ShowPhoneHint()); break;
        case BattingStage::kFirstWalk:
            // The whole panel goes, and its background is left fully transparent so that it does
            // not come back already dimmed.
            Panel().SetActive(false);
            panelBGCG->alpha = 0;
            break;
        case BattingStage::kCongratulation: StartRoutine(Congratulate()); break;
        default: break;
    }
}

// The box is placed after 0.01 s and opens with its text 0.8 s later, about 0.81 s into the stage.
Routine TutorialCoachPanel::ShowPhoneHint() {
    co_await Seconds(kPoseChangeSeconds);
    ResetAnimationInstructionBoxWithSlider_NEW();
    co_await Seconds(kPhoneHintDelay);
    AnimateInstructionBoxWithSlider_New();
    instructionText->text = "Hold your phone like this.";
}

Routine TutorialCoachPanel::Congratulate() {
    InstructionBoxWithSliderRT->gameObject->SetActive(false);
    co_await Seconds(kCongratulationDelay);
    // The first walk switched the panel off, so without this neither box nor pose could be seen.
    Panel().SetActive(true);
    // The phone pose was the last one shown and would otherwise stand here until the reset below
    // brings the congratulation pose.
    coachHolder.at(kPhonePose)->SetActive(false);
    co_await Seconds(kPanelSettleSeconds);
    instructionText->text = "Congratulations!!!\n Get ready for your first match.";
    ResetAnimationInstructionBoxWithSlider_NEW();
    co_await Seconds(kReturnDelay);
    AnimateCoachStage1();
}

void TutorialCoachPanel::ResetAnimationInstructionBoxWithSlider_NEW() {
    ResetBox();
    GameObject& box = *InstructionBoxWithSliderRT->gameObject;
    const bool isPhoneHint = currentTutorialStage == BattingStage::kHoldPhone;
    if (isPhoneHint || currentTutorialStage == BattingStage::kCongratulation) {
        // Index 1 is the phone hint's place, index 0 the congratulation's. In other stages the box
        // stays where ResetBox leaves it.
        box.SetPosition(InstructionBoxWithSliderEndPosition[isPhoneHint ? 1 : 0]->Position());
        header->SetActive(false);
        ShowPose(isPhoneHint ? kPhonePose : kCongratulationPose);
    }
    box.SetActive(true);
}

void TutorialCoachPanel::AnimateInstructionBoxWithSlider_New() {
    AnimateBox(kReadingSeconds);
}

void TutorialCoachPanel::AnimateCoachStage1() {
    AnimateCoach(Dimming::Gradual, {this, &TutorialCoachPanel::AnimateInstructionBoxWithSlider_New});
}

GameObject& TutorialCoachPanel::Panel() const {
    return *panelBGCG->gameObject->Parent();
}

}  // namespace brix
