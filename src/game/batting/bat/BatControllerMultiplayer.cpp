/*
 * Adds the link between two phones to the shared bat: the stick's direction comes from the local
 * stick when the local player bats and from the observer otherwise. Presses, releases and changes
 * of stance first go through the base class and are then sent to the match handler.
 */
#include "game/batting/bat/BatControllerMultiplayer.h"

#include "engine/async/Waits.h"
#include "game/batting/input/Joystick.h"
#include "game/batting/input/StickLookup.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/JoystickObserver.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {

const Joystick* BatControllerMultiplayer::LocalStick() const {
    return GlobalVariables::IsLocalPlayerBatting ? joystick.Get() : nullptr;
}

Vector2 BatControllerMultiplayer::GetJoystickDirection() {
    CheckForShotJoystickInScene();
    if (!GlobalVariables::IsLocalPlayerBatting) return joystickObserver->joystickDirection;
    return joystick ? joystick->Direction() : Vector2{};
}

void BatControllerMultiplayer::CheckForShotJoystickInScene() {
    if (joystick) return;
    joystick = StickLookup::FindShotStick(StickLookup::kMultiplayerPanel);
    // The observer is given each newly found stick, so a stick that has gone and been found again
    // is handed over anew.
    if (joystick) joystickObserver->Init(joystick);
}

void BatControllerMultiplayer::GetReadyForShot() {
    BatControllerBase::GetReadyForShot();
    UpdateColliders(GlobalVariables::IsLocalPlayerBatting ? selectedShotType : ShotType::None);
    if (GlobalVariables::IsLocalPlayerBatting) {
        canMoveBat = true;
    } else {
        // The streamed stick steers only once kRemoteSteeringDelay is over, though the shot's
        // animation has been triggered at once.
        StartRoutine(SteerAfterDelay());
    }
}

Routine BatControllerMultiplayer::SteerAfterDelay() {
    co_await Seconds(kRemoteSteeringDelay);
    canMoveBat = true;
}

void BatControllerMultiplayer::Callback_Shot_Joystick_Down(const Payload& shot) {
    // The base has to run first: it stores the selectedShotType that is sent below.
    BatControllerBase::Callback_Shot_Joystick_Down(shot);
    MultiplayerMatchHandler::pInstance->SendInputStartAndEnd(true, selectedShotType);
}

void BatControllerMultiplayer::Callback_Shot_Joystick_Up() {
    BatControllerBase::Callback_Shot_Joystick_Up();
    // The release is sent even after a follow-through or the game's end, when the base triggers no
    // idle.
    MultiplayerMatchHandler::pInstance->SendInputStartAndEnd(false, ShotType::None);
}

void BatControllerMultiplayer::Callback_Batting_Stance_Change(const Payload& stance) {
    BatControllerBase::Callback_Batting_Stance_Change(stance);
    MultiplayerMatchHandler::pInstance->SendBattingStanceType(stance.Get<int>());
}

}  // namespace brix
