/*
 * Steers a bat by moving its tip over a sphere and turning a pivot towards it, while tweens carry
 * it through the follow-through. A press of the shot stick chooses the shot and triggers its
 * animation, and from then on each frame moves the bat as long as canMoveBat is set. Contact
 * raises a second flag, and the first frame that also has the stick pushed far enough out starts
 * the follow-through and ends the steering. The end of that sequence, an early release and an
 * outcome update all lead back to SetDefaultPoses.
 */
#include "game/batting/bat/BatController.h"

#include <fmt/core.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/batting/bat/ShotPose.h"
#include "game/batting/input/Joystick.h"
#include "game/batting/input/StickLookup.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GameResult.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/JoystickObserver.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr char kIdle[] = "UpperIdle";
constexpr Vector2 kStickAtRest{0, 1};
constexpr Vector3 kSideOn{0, 90, 0};
/// Seconds for which the end of a follow-through is held.
constexpr float kFinishHold = 1;

}  // namespace

void BatController::OnStart() {
    defaultBatsmanCenterPostion = batsmanCenter->LocalPosition();
    SetDefaultPoses();
}

void BatController::OnEnable() {
    using enum EventID;
    Listen(this, EVENT_BOTH_READY_DELIVERY, &BatController::SetBatsmanAtDefaultPosition);
    Listen(this, EVENT_BALL2_CONTACT_WITH_BAT, [this] { isBall2ContactWithBat = true; });
    Listen(this, EVENT_OUTCOME_UPDATE, &BatController::SetDefaultPoses);
    Listen(this, EVENT_ON_SHOT_JOYSTICK_DOWN, &BatController::Callback_Shot_Joystick_Down);
    Listen(this, EVENT_ON_SHOT_JOYSTICK_UP, &BatController::Callback_Shot_Joystick_Up);
    Listen(this, EVENT_ANNOUNCE_GAME_OVER, &BatController::Callback_Announce_Game_Over);
}

void BatController::OnUpdate() {
    // Either flag is enough: on the phone that is not batting, contact may come while steering is
    // still delayed, and the follow-through must be able to start even so.
    if (!canMoveBat && !isBall2ContactWithBat) return;
    const Vector2 stick = GetJoystickDirection();
    if (canMoveBat) {
        PointBatAt(Get3DCoordinateFrom2D(stick, radius));
        Steer(stick);
        ShotPose::SetBlend(*animator, stick);
    }
    // Contact stays latched until the stick reaches kFollowThroughReach, so a ball met with the
    // stick near its centre gets its follow-through in a later frame, in the direction the stick
    // has by then.
    if (isBall2ContactWithBat && !isFollowThroughPlayed && stick.Length() >= kFollowThroughReach)
        PlayFollowThrough(stick);
}

const Joystick* BatController::LocalStick() const {
    return GlobalVariables::IsLocalPlayerBatting ? joystick.Get() : nullptr;
}

Vector2 BatController::GetJoystickDirection() {
    CheckForShotJoystickInScene();
    if (!GlobalVariables::IsLocalPlayerBatting) return joystickObserver->joystickDirection;
    return joystick ? joystick->Direction() : Vector2{};
}

void BatController::CheckForShotJoystickInScene() {
    // The search runs only while the reference is empty, so the observer is initialised once for
    // each stick found and not every frame.
    if (joystick) return;
    joystick = StickLookup::FindShotStick(StickLookup::kMultiplayerPanel);
    if (joystick) joystickObserver->Init(joystick);
}

void BatController::Callback_Shot_Joystick_Down(const Payload& shot) {
    selectedShotType = shot.Get<ShotType>();
    MultiplayerMatchHandler::pInstance->SendInputStartAndEnd(true, selectedShotType);
    GetReadyForShot();
    AllAnalyticsManager::SetCurrentShotTypeCode(selectedShotType);
}

void BatController::Callback_Shot_Joystick_Up() {
    // Once the follow-through has begun, a release is neither sent nor allowed to reset the bat,
    // since SetDefaultPoses would kill the tweens halfway.
    if (isFollowThroughPlayed || hasGameEnded) return;
    MultiplayerMatchHandler::pInstance->SendInputStartAndEnd(false, ShotType::None);
    SetDefaultPoses();
}

void BatController::Callback_Announce_Game_Over(const Payload& result) {
    if (std::exchange(hasGameEnded, true)) return;
    const bool victory = result.Get<GameResult>() == GameResult::WIN;
    ShowGameOverBatsman(*animator->gameObject, victory);
    PlayGameOverSound(victory);
}

void BatController::GetReadyForShot() {
    const bool isBatting = GlobalVariables::IsLocalPlayerBatting;
    CheckForShotJoystickInScene();
    // A delay left from an earlier press would otherwise set canMoveBat in the middle of this
    // shot's own delay.
    steeringDelay.Stop();
    if (isBatting) {
        canMoveBat = true;
    } else {
        steeringDelay = CallAfter(kRemoteSteeringDelay, {this, [this] { canMoveBat = true; }});
    }
    animator->speed = 1;
    // An idle that is still latched would undo the shot a frame later.
    animator->ResetTrigger(kIdle);
    animator->SetTrigger(selectedShotType == ShotType::None ? kIdle : ToString(selectedShotType));
    PlacePivot();
    PoseCentre();
    // On the phone that is not batting the colliders are given None, whatever shot was chosen.
    UpdateColliders(isBatting ? selectedShotType : ShotType::None);
}

void BatController::PlacePivot() {
    batPivot->SetLocalPosition({PivotOffset(), 0, 0});
}

void BatController::PointBatAt(Vector3 tip) {
    // The tip has to move first, as the pivot's rotation is worked out from its world position.
    // Zeroing z keeps the bat from rolling.
    batEnd->SetLocalPosition(tip);
    batPivot->SetEulerAngles(
        Quaternion::LookRotation(batEnd->Position() - batPivot->Position()).EulerAngles().WithZ(0));
}

void BatController::PlayFollowThrough(Vector2 stick) {
    // With both flags down OnUpdate returns at its first line, so steering cannot fight the tweens
    // over the pivot.
    canMoveBat = isBall2ContactWithBat = false;
    isFollowThroughPlayed = true;
    if (selectedShotType == ShotType::None) return;
    LoadFollowThrough(*animator, stick);
    animator->SetTrigger(fmt::format("{}FollowThrough", ShotPose::Family(selectedShotType)));

    const auto points = FollowThroughPointsFor(stick);
    const GameObject& first = *points.at(0);
    const GameObject& second = *points.at(1);
    // Each move runs together with its turn, and the second pair waits for the first. With the
    // default durations the default poses return after 0.1 + 0.2 + 1 = 1.3 seconds.
    Sequence(*batPivot)
        .Append(Tweens::Move(*batPivot, first.Position(), duration1))
        .Join(Tweens::Rotate(*batPivot, first.EulerAngles(), duration1))
        .Append(Tweens::Move(*batPivot, second.Position(), duration2))
        .Join(Tweens::Rotate(*batPivot, second.EulerAngles(), duration2))
        .AppendInterval(kFinishHold)
        .OnComplete({this, &BatController::SetDefaultPoses});
}

void BatController::AbandonPendingMoves() {
    steeringDelay.Stop();
    Tweens::Kill(*batPivot);
}

void BatController::SetDefaultPoses() {
    // This comes first because a tween still running would pull the pivot away from the pose set
    // below, and a pending delay would switch steering back on.
    AbandonPendingMoves();
    ShotPose::SetBlend(*animator, ShotPose::Backlift(selectedShotType));
    animator->SetTrigger(kIdle);
    Rest();
    PlacePivot();
    // The tip is that of a stick held at (0, 1), less the centre's local position, which the
    // steering in OnUpdate does not take off.
    PointBatAt(Get3DCoordinateFrom2D(kStickAtRest, radius) - batsmanCenter->LocalPosition());
    SetBatsmanAtDefaultPosition();
}

void BatController::SetBatsmanAtDefaultPosition() {
    animator->gameObject->SetLocalPosition({kFigureX, 0, 0});
    animator->gameObject->SetLocalEulerAngles(kSideOn);
}

}  // namespace brix
