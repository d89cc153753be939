/*
 * Keeps two animators in step, the batsman's and the bat's, by giving both the same stick blend,
 * shot triggers and follow-through triggers. A press stores the shot and joins it with the stance
 * to name the trigger. Each frame then steers while canMoveBat is set, which is left to the
 * GetReadyForShot of a subclass, and contact with the stick far enough out plays the
 * follow-through. When both sides are ready for a delivery, leftover triggers are cleared and both
 * figures go back to idle.
 */
#include "game/batting/bat/BatControllerBase.h"

#include <fmt/core.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/ShotPose.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GameResult.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr char kIdle[] = "Idle";

// The prefix goes in front of a trigger's name: BackFoot with no shot chosen gives "BFIdle", and
// no stance leaves the bare name. A stance other than None and BackFoot counts as "FF".
std::string_view TriggerPrefix(BattingStance stance) {
    if (stance == BattingStance::None) return "";
    return stance == BattingStance::BackFoot ? "BF" : "FF";
}

}  // namespace

void BatControllerBase::OnStart() {
    // The controller is chosen before the default poses below set triggers and blends, so that
    // these reach the one that will play.
    BatsmanAnimator->SetController(HalvaneConfig::USE_FRONT_CAM ? frontCamAnimator : keeperCamAnimator);
    defaultBatsmanCenterPostion = batsmanCenter->LocalPosition();
    stance = Swing();
    SetBatAtDefaultPosition();
    SetBatsmanAtDefaultPosition();
}

void BatControllerBase::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &BatControllerBase::Callback_Both_Ready_Delivery);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this] { isBall2ContactWithBat = true; });
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &BatControllerBase::Callback_Shot_Joystick_Down);
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_UP, &BatControllerBase::Callback_Shot_Joystick_Up);
    Listen(this, EventID::EVENT_ANNOUNCE_GAME_OVER, &BatControllerBase::Callback_Announce_Game_Over);
    Listen(this, EventID::EVENT_ON_BATTING_STANCE_CHANGED, &BatControllerBase::Callback_Batting_Stance_Change);
}

void BatControllerBase::OnUpdate() {
    if (!canMoveBat && !isBall2ContactWithBat) return;
    // The stick is read once a frame, so the steering, the blend and the follow-through agree on
    // its direction.
    const Vector2 stick = GetJoystickDirection();
    if (canMoveBat) {
        Steer(stick);
        SetBlendOnBoth(stick);
    }
    if (isBall2ContactWithBat && !isFollowThroughPlayed && stick.Length() >= kFollowThroughReach)
        PlayFollowThrough(stick);
}

void BatControllerBase::PlayFollowThrough(Vector2 stick) {
    canMoveBat = isBall2ContactWithBat = false;
    isFollowThroughPlayed = true;
    // Without a shot the flags above have still changed: steering stops and no later contact
    // starts a follow-through, but no clip is triggered.
    if (selectedShotType == ShotType::None) return;
    const std::string_view family = ShotPose::Family(selectedShotType);
    // The result of LoadFollowThrough ends the trigger's name. It is loaded on the batsman alone,
    // while the trigger goes to both animators.
    SetTriggerOnBoth(fmt::format("{}FollowThru_{}", family, LoadFollowThrough(*BatsmanAnimator, stick)));
}

void BatControllerBase::GetReadyForShot() {
    CheckForShotJoystickInScene();
    BatsmanAnimator->speed = 1;
    if (selectedShotType == ShotType::None) {
        // Only the batsman takes up the idle of his stance; the bat's animator gets no trigger
        // here.
        BatsmanAnimator->SetTrigger(fmt::format("{}{}", TriggerPrefix(battingStance), kIdle));
    } else {
        // An idle that is still latched would undo the shot a frame later.
        for (const auto& animator : {BatAnimator, BatsmanAnimator}) animator->ResetTrigger(kIdle);
        SetTriggerOnBoth(fmt::format("{}{}", TriggerPrefix(battingStance), ToString(selectedShotType)));
    }
    PoseCentre();
}

void BatControllerBase::Callback_Shot_Joystick_Down(const Payload& shot) {
    selectedShotType = shot.Get<ShotType>();
    GetReadyForShot();
    AllAnalyticsManager::SetCurrentShotTypeCode(selectedShotType);
}

void BatControllerBase::Callback_Shot_Joystick_Up() {
    // An idle triggered after the follow-through has begun would cut it short, and one after the
    // game's end would disturb the closing scene.
    if (!isFollowThroughPlayed && !hasGameEnded) SetTriggerOnBoth(kIdle);
}

void BatControllerBase::Callback_Batting_Stance_Change(const Payload& stance) {
    // The stance only counts when the next press builds its trigger name; changing it plays
    // nothing by itself.
    battingStance = stance.Get<BattingStance>();
}

void BatControllerBase::Callback_Both_Ready_Delivery() {
    // A trigger that no transition has used stays latched and could start the last ball's shot in
    // this delivery. The clearing must come before the two calls below, which set the idle trigger
    // again.
    for (const auto& animator : {BatAnimator, BatsmanAnimator}) {
        for (const std::string& trigger : animator->TriggerNames()) animator->ResetTrigger(trigger);
    }
    SetBatsmanAtDefaultPosition();
    SetBatAtDefaultPosition();
    // Only the batsman's state is tested, but if he is not idle both animators are sent there
    // directly, without waiting for a transition.
    if (BatsmanAnimator->IsInState(kIdle)) return;
    for (const auto& animator : {BatAnimator, BatsmanAnimator}) animator->Play("Base Layer.Idle");
}

void BatControllerBase::Callback_Announce_Game_Over(const Payload& result) {
    // The exchange lets only the first announcement through, so the scene and the sound are not
    // started twice.
    if (std::exchange(hasGameEnded, true)) return;
    const bool victory = result.Get<GameResult>() == GameResult::WIN;
    // In a two-player match only the sound is played from here.
    if (GlobalVariables::GetIsSinglePlayer()) ShowGameOverBatsman(*BatsmanAnimator->gameObject, victory);
    PlayGameOverSound(victory);
}

void BatControllerBase::SetBatAtDefaultPosition() {
    // The blend is the backlift of the shot chosen last, as selectedShotType is not cleared here.
    SetBlendOnBoth(ShotPose::Backlift(selectedShotType));
    SetTriggerOnBoth(kIdle);
    Rest();
}

void BatControllerBase::SetBatsmanAtDefaultPosition() {
    constexpr Vector3 kAtCrease{kFigureX, 0.05F, 0};
    constexpr Vector3 kSideOn{0, 90, 0};
    SetTriggerOnBoth(kIdle);
    // Letting go of the movement stick freezes him.
    BatsmanAnimator->speed = 1;
    BatsmanAnimator->gameObject->SetLocalPosition(kAtCrease);
    BatsmanAnimator->gameObject->SetLocalEulerAngles(kSideOn);
}

void BatControllerBase::SetTriggerOnBoth(std::string_view trigger) {
    BatsmanAnimator->SetTrigger(trigger);
    BatAnimator->SetTrigger(trigger);
}

void BatControllerBase::SetBlendOnBoth(Vector2 stick) {
    ShotPose::SetBlend(*BatsmanAnimator, stick);
    ShotPose::SetBlend(*BatAnimator, stick);
}

}  // namespace brix
