/*
 * Moves the batsman while the movement stick is held and feeds his place and lean to the
 * lower-body blend. The press and release callbacks open and close the walking that OnUpdate does
 * each frame. They also serve the remote batsman, whose stick comes through the observer and whose
 * stance events can lock the blend. The shot stick's state decides how much of the shared animator
 * the walk may touch.
 */
#include "game/batting/batsman/BatsmanMovement.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/BattingStance.h"
#include "game/batting/batsman/Footwork.h"
#include "game/batting/input/Joystick.h"
#include "game/batting/input/StickLookup.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/room/FixedJoystickObserver.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

bool IsLocalBatsman() {
    return GlobalVariables::GetIsSinglePlayer() || GlobalVariables::IsLocalPlayerBatting;
}

}  // namespace

void BatsmanMovement::OnStart() {
    defaultPosition = batsmanParent->Position();
}

void BatsmanMovement::OnEnable() {
    Listen(this, EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN, &BatsmanMovement::Callback_Movement_Joystick_Down);
    Listen(this, EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP, &BatsmanMovement::Callback_Movement_Joystick_Up);
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &BatsmanMovement::Callback_Both_Ready_Delivery);
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, [this] { isShotJoystickDown = true; });
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_UP, [this] { isShotJoystickDown = false; });
    Listen(this, EventID::EVENT_ON_BATTING_STANCE_CHANGED, &BatsmanMovement::Callback_Batting_Stance_Changed);
}

// Finds the stick on first use and keeps it, trying again on later calls while none is found.
// Without a stick or an observer the direction is zero, so he stands still.
Vector2 BatsmanMovement::StickDirection() {
    Ref<Joystick>& stick = fixedJoyStickBatsmanMovement;
    if (!stick) {
        stick = StickLookup::FindMovementStick(GlobalVariables::GetIsSinglePlayer() ? StickLookup::kCareerPanel
                                                                                    : StickLookup::kMultiplayerPanel);
        if (stick && fixedJoystickObserver) fixedJoystickObserver->Init(stick);
    }
    if (!IsLocalBatsman()) return fixedJoystickObserver ? fixedJoystickObserver->fixedJoystickDirection : Vector2{};
    return stick ? stick->Direction() : Vector2{};
}

void BatsmanMovement::OnUpdate() {
    if (!canMovePlayer) return;
    timer += Time::Delta();
    if (IsLocalBatsman()) ScoreTracker::joystickMovementDownTimer = timer;

    // Undoes the freeze that a release leaves behind, since the walk would otherwise slide him
    // along in a still pose.
    animator->speed = 1;
    const Vector2 stick = StickDirection();
    // Footwork::Step expects the stick as seen from the front camera, so the other view needs both
    // axes reversed.
    batsmanParent->SetPosition(Footwork::Step(batsmanParent->Position(), HalvaneConfig::USE_FRONT_CAM ? stick : -stick,
                                              Time::Delta() * moveSpeed, minBatsmanPosition, maxBatsmanPosition));
    UpdateBlend(stick);
}

void BatsmanMovement::UpdateBlend(Vector2 stick) {
    constexpr float kLargestLean = 0.5F;
    // During a shot the sideways blend keeps its last value. Otherwise it comes from where he
    // stands: x of -0.35 gives 0.35 / 0.7 = 0.5, and x of 0.5 gives -0.5.
    if (!isShotJoystickDown)
        animator->SetFloat(Footwork::kBlendX, joystickLock ? 1 : Footwork::SidewaysBlend(batsmanParent->Position().x));
    // A push beyond the limit leaves the last accepted lean in place: 0.3 followed by 0.8 stays at
    // 0.3.
    if (!joystickLock && std::abs(stick.y) <= kLargestLean) joystickLockValue = stick.y;
    animator->SetFloat(Footwork::kBlendY, joystickLockValue);
}

void BatsmanMovement::StartWalkAnimation() {
    if (isShotJoystickDown) return;
    animator->SetTrigger(Footwork::kWalkTrigger);
    BatAnimator->SetTrigger("Idle");
}

void BatsmanMovement::Callback_Movement_Joystick_Down() {
    MultiplayerMatchHandler::pInstance->SendFixedJoystickDown();
    if (IsLocalBatsman()) ++ScoreTracker::joystickMovementDownCount;
    canMovePlayer = true;
    joystickLock = false;
    StartWalkAnimation();
}

void BatsmanMovement::Callback_Movement_Joystick_Up() {
    canMovePlayer = false;
    UpdateBlend(StickDirection());
    // One animator moves his whole body, so freezing the walk in mid-shot would also stop the follow-through.
    if (!isShotJoystickDown) {
        animator->speed = 0;
        animator->SetFloat(Footwork::kBlendX, 0);
    }
    MultiplayerMatchHandler::pInstance->SendFixedJoystickUp();
}

void BatsmanMovement::Callback_Both_Ready_Delivery() {
    if (!ScoreTracker::IsFirstballFirstInnings()) EventOnBall2Delivery();
}

void BatsmanMovement::EventOnBall2Delivery() {
    batsmanParent->SetPosition(defaultPosition);
    // A stick still held from the last ball sends no new press, so the walk has to be triggered
    // again here.
    if (canMovePlayer && !GlobalVariables::GetIsSinglePlayer()) StartWalkAnimation();
}

void BatsmanMovement::Callback_Batting_Stance_Changed(const Payload& stance) {
    if (IsLocalBatsman()) return;
    const auto battingStance = stance.Get<BattingStance>();
    // No stance is handled like a press of the movement stick, which releases the lock and starts
    // the walk again.
    if (battingStance == BattingStance::None) {
        Callback_Movement_Joystick_Down();
        return;
    }
    joystickLock = true;
    // Rounding holds the blend at a whole step rather than a partial lean: 0.8 becomes 1 and 0.3
    // becomes 0. UpdateBlend leaves this value alone until the lock is released.
    joystickLockValue = static_cast<float>(math::RoundToInt(StickDirection().y));
    BatAnimator->SetTrigger(battingStance == BattingStance::FrontFoot ? "FFIdle" : "BFIdle");
}

void BatsmanMovement::ResetAllTriggers() {
    for (const auto& each : {animator, BatAnimator}) {
        for (const std::string& trigger : each->TriggerNames()) each->ResetTrigger(trigger);
    }
}

}  // namespace brix
