/*
 * Drives two separate things: the opacity of the movement stick, which follows the delivery, and
 * the sprite and size of its handle, which follow the finger. The stick starts dim, is set anew at
 * each call of a ball and dims again when the ball meets the bat. Presses and releases arrive as
 * bus events, so a release that the game makes restores the handle just as a lifted finger does.
 */
#include "game/batting/input/MovementJoystickVisibilityController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/batting/input/StickVisibility.h"
#include "game/frame/effects/HapticsManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

void MovementJoystickVisibilityController::OnStart() {
    // Borrows the release handler to give the handle its resting sprite and size before any press
    // has come.
    Callback_Movement_Joystick_Up();
    SetButtonVisibility(partialVisibility);
}

void MovementJoystickVisibilityController::OnEnable() {
    Listen(this, EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN,
           &MovementJoystickVisibilityController::Callback_Movement_Joystick_Down);
    Listen(this, EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP,
           &MovementJoystickVisibilityController::Callback_Movement_Joystick_Up);
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY,
           &MovementJoystickVisibilityController::Callback_Both_Ready_Delivery);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this] { SetButtonVisibility(partialVisibility); });
}

void MovementJoystickVisibilityController::Callback_Movement_Joystick_Down() {
    // Sprite 1 is the pressed look and sprite 0 the resting one, so the set has to hold both.
    UpdateJoystickSprite(movementJoystickHandleSprite[1]);
    UpdateHandleSize(kPressedHandleSize);
    // The haptics are optional: without their manager the handle still changes its look.
    if (HapticsManager::instance) HapticsManager::instance->DoHapticsOnInputGettingSelected();
}

void MovementJoystickVisibilityController::Callback_Movement_Joystick_Up() {
    UpdateJoystickSprite(movementJoystickHandleSprite[0]);
    UpdateHandleSize(kRestingHandleSize);
}

void MovementJoystickVisibilityController::Callback_Both_Ready_Delivery() {
    // The level index counts only in single-player games. With index 0 the stick stays at 0.3
    // there, but a multiplayer match lights it to 1 whatever the index holds.
    const bool isFirstLevel = GlobalVariables::GetIsSinglePlayer() && GlobalVariables::CurrentSelectedLevelIndex == 0;
    SetButtonVisibility(isFirstLevel ? partialVisibility : fullVisibility);
}

void MovementJoystickVisibilityController::SetButtonVisibility(float alpha) {
    // Changes the opacity alone and leaves the object active, unlike `ToggleVisibility`.
    movementJoystick->alpha = alpha;
}

void MovementJoystickVisibilityController::ToggleVisibility(bool show) {
    movementJoystick->gameObject->SetActive(show);
}

void MovementJoystickVisibilityController::UpdateJoystickSprite(const Sprite& sprite) {
    movementJoystickHandle->sprite = sprite;
}

void MovementJoystickVisibilityController::UpdateHandleSize(float size) {
    movementJoystickHandle->GetRect().SetSize({size, size});
}

}  // namespace brix
