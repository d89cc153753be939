#include "game/batting/input/JoystickDecider.h"

#include "engine/scene/GameObject.h"
#include "game/batting/input/FixedJoystick.h"
#include "game/batting/input/FloatingJoystick.h"
#include "game/batting/input/FloatingJoystick2.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {

void JoystickDecider::OnCreate() {
    instance = this;
    EnableCorrectShotJoystick();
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
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, shot);
}

void JoystickDecider::ShotPointerUp() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_SHOT_JOYSTICK_UP);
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
    ShotPointerUp();
    movementJoystick->OnPointerUp(PointerEvent());
    MovementPointerUp();
}

}  // namespace brix
