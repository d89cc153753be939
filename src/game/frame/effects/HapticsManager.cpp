/*
 * Turns match events into vibration patterns on the current device. Subscriptions are made
 * whenever the component is enabled and end when it is disabled, while the selection pattern can
 * also be asked for directly through the shared instance. For some events, who is batting decides
 * whether this device vibrates.
 */
#include "game/frame/effects/HapticsManager.h"

#include "engine/device/Device.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/ContactQuality.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {
namespace {

void Vibrate(Haptic pattern) {
    Device::Current().Vibrate(pattern);
}

}  // namespace

void HapticsManager::OnEnable() {
    using enum EventID;
    Listen(this, EVENT_ON_SHOT_JOYSTICK_DOWN, &HapticsManager::Callback_Shot_Joystick_Down);
    Listen(this, EVENT_BALL2_CONTACT_WITH_BAT, &HapticsManager::Callback_Ball2_Contact_With_Bat);
    Listen(this, EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT, &HapticsManager::Callback_Bowling_Input_Received);
    Listen(this, EVENT_PHOTON_ALL_PLAYERS_JOINED, [] { Vibrate(Haptic::HeavyImpact); });
}

void HapticsManager::DoHapticsOnInputGettingSelected() {
    Vibrate(Haptic::Selection);
}

void HapticsManager::Callback_Shot_Joystick_Down() {
    // Outside single-player, only the batting side feels the joystick.
    if (GlobalVariables::IsLocalPlayerBatting || GlobalVariables::GetIsSinglePlayer()) Vibrate(Haptic::Selection);
}

void HapticsManager::Callback_Ball2_Contact_With_Bat(const Payload& contact) {
    switch (contact["ContactQuality"].Get<ContactQuality>()) {
        case ContactQuality::Contact_Quality_0: return Vibrate(Haptic::MediumImpact);
        case ContactQuality::Contact_Quality_1: return Vibrate(Haptic::HeavyImpact);
        // Any quality other than 0 and 1 ends up here, so a new enumerator gets the failure
        // pattern until it has its own case.
        default: return Vibrate(Haptic::Failure);
    }
}

void HapticsManager::Callback_Bowling_Input_Received() {
    if (!GlobalVariables::IsLocalPlayerBatting) Vibrate(Haptic::MediumImpact);
}

}  // namespace brix
