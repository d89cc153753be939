#include "game/batting/input/FloatingJoystickInputHandler.h"

#include <utility>

#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/batting/input/StickVisibility.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

constexpr float kStraightDown = 180;

ShotType FrontCameraShot(float angle) {
    if (angle < 150) return ShotType::Pulls;
    if (angle > 220) return ShotType::Cuts;
    const bool isStraight = angle >= 170 && angle <= 190;
    if (isStraight || Scenes::Active().name == kOnboardingScene) return ShotType::Drives;
    return angle < kStraightDown ? ShotType::PullDrives : ShotType::CutDrives;
}

ShotType ThreeButtonSettingShot(float angle) {
    if (angle < kStraightDown - GlobalVariables::DriveRangePullSide) return ShotType::Pulls;
    return angle > kStraightDown + GlobalVariables::DriveRangeCutSide ? ShotType::Cuts : ShotType::Drives;
}

ShotType RearCameraShot(float angle) {
    if (angle < 45 || angle > 315) return ShotType::Drives;
    return angle > kStraightDown ? ShotType::Pulls : ShotType::Cuts;
}

}  // namespace

ShotType FloatingJoystickInputHandler::GetShotType(float angle) {
    if (angle < 0 || angle > 360) return ShotType::Drives;
    if (!HalvaneConfig::USE_FRONT_CAM) return RearCameraShot(angle);
    return HalvaneConfig::USE_SINGLE_JOYSTICK ? FrontCameraShot(angle) : ThreeButtonSettingShot(angle);
}

void FloatingJoystickInputHandler::OnCreate() {
    // The tutorial hides the stick while it is held, so no release is heard; the stick lets go on this event too.
    ListenUntilDestroyed(this, EventID::TUTORIAL_STAGE_COMPLETED, [this] { isUSerGivingInput = false; });
}

void FloatingJoystickInputHandler::OnStart() {
    floatingJoystick->pickLength = GlobalVariables::SwipeThreshold;
    floatingJoystick->PassSpriteReference(backgroundSprite, handleSprite);
}

void FloatingJoystickInputHandler::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { SetButtonVisibility(fullVisibility); });
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this] { SetButtonVisibility(partialVisibility); });
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_UP, &FloatingJoystickInputHandler::Callback_Shot_Joystick_Up);
}

void FloatingJoystickInputHandler::Callback_Shot_Joystick_Up() {
    isUSerGivingInput = false;
    floatingJoystick->UpdateJoystickSprite(backgroundSprite[0], handleSprite[0]);
}

void FloatingJoystickInputHandler::OnUpdate() {
    // A finger that lifted in the frame of its pick swept the stick from the pick to the lift. The lift was told as
    // the finger left, before anyone heard of the pick, so it is told once more in the frame after the pick.
    if (std::exchange(isLiftUntold, false)) joystickDecider->ShotPointerUp();
    const auto pick = floatingJoystick->Pick();
    const bool isNewPick = pick && pick->realTime != pickedAt;
    // The last stroke ends first: a lift, a new press and its pick may all come within one long frame.
    if (hasShotBeenSet && !isUSerGivingInput) {
        hasShotBeenSet = false;
        floatingJoystick->ResetJoystickShape(isNewPick);
    }
    if (!hasShotBeenSet && isNewPick) {
        pickedAt = pick->realTime;
        isUSerGivingInput = hasShotBeenSet = true;
        InitialiseSecondJoystick(*floatingJoystick->PickPlace());
        isLiftUntold = !floatingJoystick->IsHeld();
    }
}

void FloatingJoystickInputHandler::InitialiseSecondJoystick(Vector2 pickPlace) {
    const float angle = floatingJoystick->GetAngle(pickPlace);
    const ShotType selectedShot = GetShotType(angle);
    floatingJoystick->UpdateJoystickShape(selectedShot, angle, pickPlace);
    floatingJoystick->UpdateJoystickSprite(backgroundSprite[1], handleSprite[1]);
    joystickDecider->ShotPointerDown(selectedShot);
}

void FloatingJoystickInputHandler::SetButtonVisibility(float alpha) {
    shotJoystickCg->alpha = alpha;
}

void FloatingJoystickInputHandler::ToggleVisibility(bool show) {
    shotJoystickCg->gameObject->SetActive(show);
}

}  // namespace brix
