#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Payload;

/// Lets the player feel presses, bat contact, their own deliveries and the opponent's arrival.
class HapticsManager : public Component {
public:
    static inline Ref<HapticsManager> instance;

    void DoHapticsOnInputGettingSelected();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void Callback_Shot_Joystick_Down();
    void Callback_Ball2_Contact_With_Bat(const Payload& contact);
    void Callback_Bowling_Input_Received();
};

}  // namespace brix
