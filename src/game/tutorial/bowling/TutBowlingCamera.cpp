/*
 * Moves the camera for the two bowling stages and for the celebration. The end of the
 * introduction's glide completes that stage, upon which the controller announces play; the end of
 * the second flight shows the swipe pad and calls the first ball. The stages are therefore chained
 * by tween completions, and a tween that never finishes would hold up the tutorial.
 */
#include "game/tutorial/bowling/TutBowlingCamera.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/bowling/TutBowlingController.h"
#include "game/tutorial/common/TutorialStage.h"

namespace brix {

void TutBowlingCamera::OnCreate() {
    StageCamera::OnCreate();
    if (GlobalVariables::onboardingStartStage == TutBowlingController::kIntroductionStage) CutTo(start);
}

void TutBowlingCamera::OnEnable() {
    Listen(this, EventID::TUTORIAL_BOWLING_STAGE_START, &TutBowlingCamera::TutorialStageStart_X);
    Listen(this, EventID::EVENT_TUTORIAL_BOWLING_CELEBRATION, [this] { GlideTo(celebration, celebrationDuration); });
}

void TutBowlingCamera::TutorialStageStart_X(const Payload& announcement) {
    ResetOnNewStageStart();
    const int stage = StageOf(announcement);
    if (stage == TutBowlingController::kIntroductionStage) StartStage1();
    if (stage == TutBowlingController::kBowlingStage) StartStage16();
}

void TutBowlingCamera::StartStage1() {
    GlideTo(end1, duration1).OnComplete({this, [] {
                                             HalvEventHandler::TriggerEvent(EventID::TUTORIAL_STAGE_COMPLETED);
                                         }});
}

void TutBowlingCamera::StartStage16() {
    constexpr int kPauseBeforeWelcome = 2;
    // Set before the flight because the ready call at its end reads it: the swipe handler then
    // shows the pad but leaves the input closed.
    GlobalVariables::pauseOnCurrentStage = true;
    GlobalVariables::pauseOnCurrentStage_divider = kPauseBeforeWelcome;
    FlyTo(end16, duration16).OnComplete({this, [] {
                                             HalvEventHandler::TriggerEvent(
                                                 EventID::EVENT_ON_BOWLING_INPUT_CAMERA_TWEEN_COMPLETE);
                                             // Raised only on arrival, so that no ball is called
                                             // while the camera is still flying.
                                             HalvEventHandler::TriggerEvent(EventID::TUTORIAL_READY_TO_BOWL);
                                         }});
}

// The three tweens share one duration, so a callback on the returned zoom also marks the end of
// the move and the turn. StartStage1 relies on this.
Tween TutBowlingCamera::GlideTo(const View& view, float seconds) {
    Tweens::LocalMove(*gameObject, view.position, seconds).SetEase(Ease::Linear);
    Tweens::LocalRotate(*gameObject, view.eulerRotation, seconds);
    return Zoom(view.fov, seconds);
}

}  // namespace brix
