/*
 * Chooses the camera's move for each tutorial stage: a cut, a flight, or a cut followed by tweens.
 * Stage-start events drive it, and contact of bat and ball cuts to a view of its own. The welcome
 * stage is only timed here, by a routine that completes it after duration1 seconds.
 */
#include "game/tutorial/batting/world/TutorialCamera.h"

#include "engine/async/Waits.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

constexpr TutorialCamera::View kContactView{{0, 3.8F, 24}, {11, -180, 0}, 20};
constexpr TutorialCamera::View kCelebrationView{{2.4F, 1.5F, 0.5F}, {0, 236, 0}, 60};
constexpr Vector3 kCelebrationEndRotation{-4, 236, 0};
constexpr float kCelebrationTiltSeconds = 1.2F;
constexpr float kCelebrationEndFov = 52;
constexpr float kCelebrationZoomSeconds = 3;
constexpr float kWelcomeZoomDelay = 1;

void CompleteStage() {
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_STAGE_COMPLETED);
}

}  // namespace

void TutorialCamera::OnCreate() {
    StageCamera::OnCreate();
    // The opening view applies only when the tutorial starts at the welcome. It keeps the field of
    // view that the main camera already has.
    if (GlobalVariables::onboardingStartStage == BattingStage::kWelcome)
        CutTo({startPosition, startEulerRotation, mainCamera->fieldOfView});
}

void TutorialCamera::OnEnable() {
    Listen(this, EventID::TUTORIAL_STAGE_START, &TutorialCamera::TutorialStageStart_X);
    Listen(this, EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, &TutorialCamera::TutorialBall2ContactWithBat);
}

void TutorialCamera::TutorialStageStart_X(const Payload& announcement) {
    ResetOnNewStageStart();
    const int stage = StageOf(announcement);
    switch (stage) {
        case BattingStage::kWelcome:
            // A second welcome announcement must not leave the older routine running, or the stage
            // would be completed twice.
            welcome.Stop();
            welcome = StartRoutine(Stage1());
            break;
        case BattingStage::kFirstWalk: return CutTo(footworkView);
        case BattingStage::kFirstDrive: return StartStage5_1();
        case BattingStage::kCongratulation: return StartStage8();
        default:
            // The first drive is handled above because it reaches the batting view by a flight.
            // Stages that are neither listed nor shot stages keep the current view.
            if (BattingStage::IsShotStage(stage)) CutTo(battingView);
    }
}

void TutorialCamera::TutorialBall2ContactWithBat() {
    canLookAtBall3 = true;
    CutTo(kContactView);
}

Routine TutorialCamera::Stage1() {
    co_await Seconds(duration1);
    CompleteStage();
}

void TutorialCamera::StartStage1() {
    // Raises the completion itself, so it must not run together with Stage1. With the default
    // duration1 it ends after about 6 seconds: 1 of delay and 5 of flight.
    FlyTo(welcomeEndView, duration1).SetDelay(kWelcomeZoomDelay).OnComplete(&CompleteStage);
}

void TutorialCamera::StartStage5_1() {
    // The batsman's tween back to his start position has this same duration, so both end together
    // before the second flight begins.
    FlyTo(bowlersEndView, GlobalVariables::duration5_1).OnComplete({this, &TutorialCamera::StartStage5_2});
}

void TutorialCamera::StartStage5_2() {
    FlyTo(battingView, GlobalVariables::duration5_2, Ease::Linear, GlobalVariables::cameraDelay);
}

void TutorialCamera::StartStage8() {
    // The cut sets the pose from which the tweens start: the tilt goes from 0 to -4 degrees in 1.2
    // seconds, and the zoom from 60 to 52 in 3, so it outlasts the tilt.
    CutTo(kCelebrationView);
    Tweens::LocalRotate(*gameObject, kCelebrationEndRotation, kCelebrationTiltSeconds).SetEase(Ease::OutBack);
    Zoom(kCelebrationEndFov, kCelebrationZoomSeconds);
}

}  // namespace brix
