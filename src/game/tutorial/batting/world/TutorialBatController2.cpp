/*
 * Turns shot-stick and stage events into poses for two animators, one for the batsman and one for
 * the bat, and into the angle of the bat face. A press stores the shot, triggers its animation and
 * sets canMoveBat; from then on OnUpdate passes the stick to both animators and to the steering.
 * Releasing the stick or completing a stage ends this through PutDownBat, which restores the
 * resting pose. The congratulation stage hides both figures and puts a celebrating batsman in
 * their place.
 */
#include "game/tutorial/batting/world/TutorialBatController2.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/ShotPose.h"
#include "game/batting/batsman/BatsmanWinDefeatAnimation.h"
#include "game/batting/input/Joystick.h"
#include "game/batting/input/StickLookup.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

constexpr char kUpperIdleTrigger[] = "UpperIdle";
constexpr char kIdleTrigger[] = "Idle";
constexpr Vector3 kCreasePosition{-0.228F, 0, 0};
constexpr Vector3 kSideOn{0, 90, 0};

}  // namespace

void TutorialBatController2::OnEnable() {
    using enum EventID;
    Listen(this, EVENT_ON_SHOT_JOYSTICK_DOWN, &TutorialBatController2::EventOnShotJoystickDown);
    Listen(this, EVENT_ON_SHOT_JOYSTICK_UP, &TutorialBatController2::PutDownBat);
    Listen(this, TUTORIAL_STAGE_COMPLETED, &TutorialBatController2::TutorialStageComplete);
    Listen(this, TUTORIAL_STAGE_START, [this](const Payload& stage) {
        if (StageOf(stage) == BattingStage::kCongratulation) DoTutorialCompleteCutscene();
    });
}

void TutorialBatController2::OnUpdate() {
    // While this is false nothing here writes the blend, so the resting pose set by PutDownBat is
    // not overwritten by the stick.
    if (!canMoveBat) return;
    const Vector2 stick = Stick();
    PlayBatAnimation(stick);
    steering.Steer(*batFace, selectedShotType, stick);
}

void TutorialBatController2::EventOnShotJoystickDown(const Payload& shot) {
    if (!shot.Is<ShotType>()) return;
    // Must be stored before GetReadyForShot, which picks the animation trigger from it.
    selectedShotType = shot.Get<ShotType>();
    GetReadyForShot();
    canMoveBat = true;
    // The press may come after this frame's update, and the new shot would be posed for one frame by the rest pose's
    // stick, which for a pull or a cut lies across the stroke.
    PlayBatAnimation(Stick());
}

void TutorialBatController2::TutorialStageComplete() {
    // The end of a walk freezes the batsman in mid-stride, and he could not settle into his stance.
    ResetAnimatorSpeed();
    PutDownBat();
}

void TutorialBatController2::GetReadyForShot() {
    // Looked up on the first press and then kept. While it is null, Stick() gives a zero vector,
    // and the next press looks again.
    if (!joystick) joystick = StickLookup::FindShotStick(StickLookup::kTutorialPanel);
    ResetAnimatorSpeed();
    TriggerShotAnimation();
}

void TutorialBatController2::ResetAnimatorSpeed() {
    BatAnimator->speed = BatsmanAnimator->speed = 1;
}

void TutorialBatController2::TriggerShotAnimation() {
    // With no shot chosen, only the batsman gets a trigger and the bat's animator stays in its
    // state. Otherwise the shot's name is itself the trigger, so both animators need a trigger
    // spelled exactly as ToString returns it.
    if (selectedShotType == ShotType::None) {
        BatsmanAnimator->SetTrigger(kUpperIdleTrigger);
    } else {
        TriggerBoth(ToString(selectedShotType));
    }
}

// Runs from OnCreate too, so the animators and the bat face must be assigned by then. A release
// followed by the end of a stage runs it twice, which sets the same pose again.
void TutorialBatController2::PutDownBat() {
    canMoveBat = false;
    SetBatAtDefaultPosition();
    SetBatsmanAtDefaultPosition();
}

void TutorialBatController2::SetBatAtDefaultPosition() {
    // Set first because the backlift on the next line is chosen by the shot.
    selectedShotType = ShotType::Drives;
    PlayBatAnimation(ShotPose::Backlift(selectedShotType));
    TriggerBoth(kUpperIdleTrigger);
    BatFaceSteering::Rest(*batFace);
}

void TutorialBatController2::SetBatsmanAtDefaultPosition() {
    // These are local values: they place him relative to his parent object and do not undo a move
    // of that parent.
    BatsmanAnimator->gameObject->SetLocalPosition(kCreasePosition);
    BatsmanAnimator->gameObject->SetLocalEulerAngles(kSideOn);
    TriggerBoth(kIdleTrigger);
}

void TutorialBatController2::DoTutorialCompleteCutscene() {
    SetBatsmanAtDefaultPosition();
    BatsmanAnimator->gameObject->SetActive(false);
    BatAnimator->gameObject->SetActive(false);
    GameObject& winner = Instantiate(BatsmanPrefab);
    winner.SetPosition(kCreasePosition);
    winner.SetEulerAngles(kSideOn);
    winner.Get<BatsmanWinDefeatAnimation>()->PlayWinnerAnimation();
}

Vector2 TutorialBatController2::Stick() const {
    return joystick ? joystick->Direction() : Vector2{};
}

void TutorialBatController2::PlayBatAnimation(Vector2 stick) {
    ShotPose::SetBlend(*BatsmanAnimator, stick);
    ShotPose::SetBlend(*BatAnimator, stick);
}

void TutorialBatController2::TriggerBoth(std::string_view trigger) {
    BatsmanAnimator->SetTrigger(trigger);
    BatAnimator->SetTrigger(trigger);
}

}  // namespace brix
