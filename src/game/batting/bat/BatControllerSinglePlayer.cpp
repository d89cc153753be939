/*
 * Takes the stick from the career panel, searching again whenever it is missing, and reads as
 * centred without one.
 */
#include "game/batting/bat/BatControllerSinglePlayer.h"

#include "game/batting/input/Joystick.h"
#include "game/batting/input/StickLookup.h"

namespace brix {

Vector2 BatControllerSinglePlayer::GetJoystickDirection() {
    CheckForShotJoystickInScene();
    return joystick ? joystick->Direction() : Vector2{};
}

void BatControllerSinglePlayer::CheckForShotJoystickInScene() {
    if (!joystick) joystick = StickLookup::FindShotStick(StickLookup::kCareerPanel);
}

void BatControllerSinglePlayer::GetReadyForShot() {
    BatControllerBase::GetReadyForShot();
    UpdateColliders(selectedShotType);
    // There is no delay here: the stick steers from the press on, with the chosen shot's
    // colliders.
    canMoveBat = true;
}

}  // namespace brix
