#include "game/tutorial/bowling/TutBowlingCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/bowling/TutBowlingController.h"
#include "game/tutorial/common/TutorialStage.h"

namespace brix {

void TutBowlingCamera::OnCreate() {
    mainCamera->gameObject->SetPosition(start.position);
    mainCamera->gameObject->SetEulerAngles(start.eulerRotation);
    mainCamera->fieldOfView = start.fov;
}

void TutBowlingCamera::OnEnable() {
    Listen(this, EventID::TUTORIAL_BOWLING_STAGE_START, &TutBowlingCamera::TutorialStageStart_X);
    Listen(this, EventID::EVENT_TUTORIAL_BOWLING_CELEBRATION,
           [this] { FlyTo(celebration, celebrationDuration).SetEase(Ease::Linear); });
}

void TutBowlingCamera::TutorialStageStart_X(const Payload& announcement) {
    const int stage = StageOf(announcement);
    if (stage == TutBowlingController::kIntroductionStage) StartStage1();
    if (stage == TutBowlingController::kBowlingStage) StartStage16();
}

void TutBowlingCamera::StartStage1() {
    FlyTo(end1, duration1).SetEase(Ease::Linear).OnComplete({this, [] {
                                                                 HalvEventHandler::TriggerEvent(
                                                                     EventID::TUTORIAL_STAGE_COMPLETED);
                                                             }});
}

void TutBowlingCamera::StartStage16() {
    constexpr int kPauseBeforeWelcome = 2;
    GlobalVariables::pauseOnCurrentStage = true;
    GlobalVariables::pauseOnCurrentStage_divider = kPauseBeforeWelcome;
    FlyTo(end16, duration16).OnComplete({this, [] {
                                             HalvEventHandler::TriggerEvent(
                                                 EventID::EVENT_ON_BOWLING_INPUT_CAMERA_TWEEN_COMPLETE);
                                             HalvEventHandler::TriggerEvent(EventID::TUTORIAL_READY_TO_BOWL);
                                         }});
}

Tween TutBowlingCamera::FlyTo(const Pose& pose, float duration) {
    Camera* camera = &*mainCamera;
    Tweens::To(
        *camera, "fieldOfView", [camera] { return camera->fieldOfView; },
        [camera](float value) { camera->fieldOfView = value; }, pose.fov, duration);
    Tweens::LocalRotate(*camera->gameObject, pose.eulerRotation, duration);
    return Tweens::LocalMove(*camera->gameObject, pose.position, duration);
}

}  // namespace brix
