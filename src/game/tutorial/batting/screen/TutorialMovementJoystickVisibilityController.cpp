/*
 * Redraws the movement stick's handle on the bus events for its press and release, with a haptic
 * tick on the press.
 */
#include "game/tutorial/batting/screen/TutorialMovementJoystickVisibilityController.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/tutorial/batting/TutorialHapticsManager.h"

namespace brix {
namespace {

constexpr float kIdleHandleSize = 200;

}  // namespace

void TutorialMovementJoystickVisibilityController::OnEnable() {
    Listen(this, EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN, [this] {
        ShowHandle(true);
        // The haptics manager may be absent; the handle still changes then, only without the tick.
        if (TutorialHapticsManager::instance) TutorialHapticsManager::instance->DoHapticsOnInputGettingSelected();
    });
    Listen(this, EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP, [this] { ShowHandle(false); });
}

void TutorialMovementJoystickVisibilityController::ShowHandle(bool isPressed) {
    const float size = isPressed ? kPressedHandleSize : kIdleHandleSize;
    // Index 0 is the idle sprite and index 1 the pressed one, so the array needs both in that
    // order.
    movementJoystickHandle->sprite = movementJoystickHandleSprite[isPressed ? 1 : 0];
    movementJoystickHandle->GetRect().SetSize({size, size});
}

}  // namespace brix
