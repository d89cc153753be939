/*
 * Takes the coach through one stage in calls that build on each other: ResetAllAnimation clears
 * the last stage, Initialize stores the new data, and ShowCoach reads that data to bring in the
 * coach. The coach's animation then calls FillSlider, and in a timed stage the full bar calls
 * OnSliderFilled, which reports to the owner.
 */
#include "game/tutorial/multiplayer/MultiplayerTutorialCoachPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace brix {
namespace {

constexpr float kFillWhileWaiting = 0.7F;

}  // namespace

void MultiplayerTutorialCoachPanel::ResetAllAnimation() {
    onCouchTutorialComplete = nullptr;
    StopAnimations();
    ShowPose(static_cast<int>(coachData.coachType));
    ResetCoach();
    ResetBox();
}

void MultiplayerTutorialCoachPanel::Initialize(const CoachData& data) {
    coachData = data;
    ShowPose(static_cast<int>(data.coachType));
    instructionText->text = data.coachTitle;
    panelBGCG->gameObject->SetActive(!data.isBgDisabled);
}

void MultiplayerTutorialCoachPanel::ShowCoach(Action<> onComplete) {
    onCouchTutorialComplete = std::move(onComplete);
    gameObject->SetActive(true);
    const Dimming dimming = coachData.canBgAnimate ? Dimming::Gradual : Dimming::AtOnce;
    AnimateCoach(coachData.isBgDisabled ? Dimming::None : dimming, {this, &MultiplayerTutorialCoachPanel::FillSlider});
}

void MultiplayerTutorialCoachPanel::FillSlider() {
    if (coachData.isTriggerNextOnClick) {
        AnimateBox(coachData.sliderTimer, kFillWhileWaiting);
    } else {
        AnimateBox(coachData.sliderTimer, 1, {this, &MultiplayerTutorialCoachPanel::OnSliderFilled});
    }
}

void MultiplayerTutorialCoachPanel::OnSliderFilled() {
    // Taken out of the member first, since the callback can start the next stage, whose
    // ResetAllAnimation clears that member.
    std::exchange(onCouchTutorialComplete, nullptr)();
    gameObject->SetActive(false);
}

}  // namespace brix
