/*
 * Turns presses and lifts of the batting sticks into bus events, and keeps in `heldShot` the shot
 * last pressed until its release is told. When the call of a ball comes while that shot is still
 * held, its press event is raised a second time. Where the game itself ends a hold, the stick lets
 * go first and the event follows, since the release event carries the time that the stick noted.
 * The finger is forgotten as well, so that its later lift raises no second release.
 */
#include "game/batting/input/JoystickDecider.h"

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/batting/input/FixedJoystick.h"
#include "game/batting/input/FloatingJoystick.h"
#include "game/batting/input/FloatingJoystick2.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

/// An unloaded scene, like a game that quits, switches off its roots before any of its components hears of it.
bool IsSceneLive(const GameObject& object) {
    // Only the root's own switch is read: a panel hidden somewhere below leaves its root on, and
    // so still counts as live.
    const GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return root->IsActiveSelf();
}

}  // namespace

void JoystickDecider::OnCreate() {
    instance = this;
    EnableCorrectShotJoystick();
}

void JoystickDecider::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { StartRoutine(RepeatHeldShot()); });
}

void JoystickDecider::OnUpdate() {
    // Runs each frame while the clock stands still, so a stick pressed during a pause is let go
    // too. Sticks already let go are passed over, and each hold is told of once.
    if (Time::Scale() == 0) LetGoOfHeldSticks();
}

void JoystickDecider::OnDisable() {
    if (IsSceneLive(*gameObject)) LetGoOfHeldSticks();
}

// The call of a ball puts the batsman back in his stance, which would leave a backlift taken before it dead.
Routine JoystickDecider::RepeatHeldShot() {
    // Waiting a frame puts the repeated press after this frame's handling of the call, so that a
    // listener that runs later cannot undo it.
    co_await NextFrame();
    // The finger may have lifted during the wait: then the stick is no longer held and nothing is
    // repeated.
    if (heldShot != ShotType::None && GetShotJoystick()->IsHeld()) ShotPointerDown(heldShot);
}

void JoystickDecider::EnableCorrectShotJoystick() {
    usesSingleJoystick = HalvaneConfig::USE_SINGLE_JOYSTICK;
    singleJoystickHolder->SetActive(usesSingleJoystick);
    threeButtonJoystickHolder->SetActive(!usesSingleJoystick);
}

Ref<Joystick> JoystickDecider::GetShotJoystick() const {
    if (usesSingleJoystick) return singleJoystick;
    return threeButtonJoystick;
}

void JoystickDecider::MovementPointerDown() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN);
}

void JoystickDecider::MovementPointerUp() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP);
}

void JoystickDecider::ShotPointerDown(ShotType shot) {
    heldShot = shot;
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, shot);
}

void JoystickDecider::ShotPointerUp() {
    // The stick has no such time until it is first let go of; the present moment stands in for it.
    TellShotUp(GetShotJoystick()->LetGoAt().value_or(Time::RealNow()));
}

void JoystickDecider::TellShotUp(double letGoAt) {
    // Cleared before the event goes out, so a repeat still waiting for its frame finds no shot.
    heldShot = ShotType::None;
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_SHOT_JOYSTICK_UP, letGoAt);
}

void JoystickDecider::OnBowlingInputPointerDown() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_BALL2_JOYSTICK_DOWN);
}

void JoystickDecider::OnBowlingInputPointerUp() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_BALL2_JOYSTICK_UP);
}

void JoystickDecider::OnLeftButtonTap() {
    HalvEventHandler::TriggerEvent(EventID::EVEN_ON_BOWLER_LEFT_TAP);
}

void JoystickDecider::OnRightButtonTap() {
    HalvEventHandler::TriggerEvent(EventID::EVEN_ON_BOWLER_RIGHT_TAP);
}

void JoystickDecider::ResetAllJoysticks() {
    if (!singleJoystick || !singleJoystick->handle) return;
    if (usesSingleJoystick) {
        singleJoystick->SimulateOnPointerUp();
    } else {
        threeButtonJoystick->SimulateOnPointerUp();
    }
    // The three-button stick may keep the time of an earlier lift: the game lets go now.
    TellShotUp(Time::RealNow());
    movementJoystick->LetGo();
    MovementPointerUp();
    // Once forgotten, the finger fails the test in `Follows`, and a `PointerRelay` on the stick
    // stays silent when it lifts.
    GetShotJoystick()->ForgetFinger();
    movementJoystick->ForgetFinger();
}

void JoystickDecider::LetGoOfHeldSticks() {
    if (const Ref<Joystick> shot = GetShotJoystick(); shot && shot->IsHeld()) {
        // Has to come before `ShotPointerUp`, which reads the time that letting go leaves in
        // `LetGoAt`.
        shot->LetGo();
        shot->ForgetFinger();
        ShotPointerUp();
    }
    if (movementJoystick && movementJoystick->IsHeld()) {
        movementJoystick->LetGo();
        movementJoystick->ForgetFinger();
        MovementPointerUp();
    }
}

}  // namespace brix
