/*
 * A press turns off the picture's raycastTarget and starts a timer that turns it on again.
 * Disabling stops the timer and restores the target at once, so a cooldown cut short does not
 * leave the picture untouchable.
 */
#include "game/meta/dashboard/widgets/TapCooldown.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace brix {

void TapCooldown::OnStart() {
    image = gameObject->Get<Graphic>();
}

void TapCooldown::OnPointerDown(const PointerEvent& /*event*/) {
    if (!image) return;
    image->raycastTarget = false;
    cooldown = CallAfter(cooldownInterval, {this, &TapCooldown::EnableButton});
}

void TapCooldown::EnableButton() {
    if (image) image->raycastTarget = true;
}

void TapCooldown::OnDisable() {
    cooldown.Stop();
    EnableButton();
}

}  // namespace brix
