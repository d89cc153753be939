/*
 * Swaps the shot families for a glowing handle while the shot stick is held, and brings them back
 * on release. The press event's payload picks the glow.
 */
#include "game/tutorial/batting/screen/TutorialShotJoystickVisibilityController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/ShotType.h"

namespace brix {

void TutorialShotJoystickVisibilityController::OnEnable() {
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN,
           &TutorialShotJoystickVisibilityController::EventOnShotJoystickDown);
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_UP, [this] { ToggleFamilies(true); });
}

void TutorialShotJoystickVisibilityController::EventOnShotJoystickDown(const Payload& shot) {
    // A press may come without a shot, as from TutorialJoystickDecider; it is read as None instead
    // of being unpacked as a type it does not hold.
    const ShotType selectedShotType = shot.Is<ShotType>() ? shot.Get<ShotType>() : ShotType::None;
    // Drive is the fallback: it stays for drives, for None and for whatever is neither a cut nor a
    // pull.
    handle->sprite = driveGlowSprite;
    if (selectedShotType == ShotType::Cuts) handle->sprite = cutGlowSprite;
    if (selectedShotType == ShotType::Pulls) handle->sprite = pullGlowSprite;
    ToggleFamilies(false);
}

void TutorialShotJoystickVisibilityController::ToggleFamilies(bool show) {
    for (const auto& family : {leftShot, rightShot, straightShot}) family->SetActive(show);
}

}  // namespace brix
