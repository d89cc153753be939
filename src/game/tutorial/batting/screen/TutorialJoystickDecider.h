#pragma once

#include "engine/scene/Component.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

/// Turns the presses of a tutorial stick into bus events. Its shot press names no shot, so the bat ignores it: shot
/// sticks go through JoystickDecider.
class TutorialJoystickDecider : public Component {
public:
    void MovementPointerDown() { HalvEventHandler::TriggerEvent(EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN); }
    void MovementPointerUp() { HalvEventHandler::TriggerEvent(EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP); }
    void ShotPointerDown() { HalvEventHandler::TriggerEvent(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN); }
    void ShotPointerUp() { HalvEventHandler::TriggerEvent(EventID::EVENT_ON_SHOT_JOYSTICK_UP); }
};

}  // namespace brix
