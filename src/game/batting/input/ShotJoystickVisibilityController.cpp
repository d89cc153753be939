/*
 * Keeps two independent states for the pull, cut and drive buttons: their opacity follows the
 * delivery, and whether they are active follows the hold. A press picks the handle's glow and
 * hides all three buttons; the release brings them back with whatever opacity was set last, even
 * if it changed while they were hidden.
 */
#include "game/batting/input/ShotJoystickVisibilityController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/batting/input/StickVisibility.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/ShotType.h"

namespace brix {

void ShotJoystickVisibilityController::OnStart() {
    SetButtonVisibility(partialVisibility);
}

void ShotJoystickVisibilityController::OnEnable() {
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &ShotJoystickVisibilityController::Callback_Shot_Joystick_Down);
    // A release may come without a press before it, as when all sticks are reset; showing buttons
    // that are already shown changes nothing.
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_UP, [this] { ToggleVisibility(true); });
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &ShotJoystickVisibilityController::Callback_Both_Ready_Delivery);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this] { SetButtonVisibility(partialVisibility); });
}

void ShotJoystickVisibilityController::Callback_Shot_Joystick_Down(const Payload& shot) {
    // A payload that carries no shot is read as `None`, which, like every shot other than plain
    // cuts and pulls, gets the drive glow.
    switch (shot.Is<ShotType>() ? shot.Get<ShotType>() : ShotType::None) {
        case ShotType::Cuts: handle->sprite = cutGlowSprite; break;
        case ShotType::Pulls: handle->sprite = pullGlowSprite; break;
        default: handle->sprite = driveGlowSprite;
    }
    ToggleVisibility(false);
}

void ShotJoystickVisibilityController::Callback_Both_Ready_Delivery() {
    constexpr int kLastDrivesOnlyLevelIndex = 1;
    // Lights all three first, then dims two, so the order matters: at level index 1 the drive ends
    // at 1 and the others at 0.3, while at index 2 all stay at 1.
    SetButtonVisibility(fullVisibility);
    if (GlobalVariables::CurrentSelectedLevelIndex <= kLastDrivesOnlyLevelIndex)
        pullShot->alpha = cutShot->alpha = partialVisibility;
}

void ShotJoystickVisibilityController::SetButtonVisibility(float alpha) {
    pullShot->alpha = cutShot->alpha = driveShot->alpha = alpha;
}

void ShotJoystickVisibilityController::ToggleVisibility(bool show) {
    for (const auto& button : {pullShot, cutShot, driveShot}) button->gameObject->SetActive(show);
}

}  // namespace brix
