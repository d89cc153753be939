/*
 * Turns the button off on click and schedules a timer to turn it on again. Disabling the component
 * also runs EnableButton, so the button isn't left off when the timer is stopped early.
 */
#include "game/frame/screens/ButtonCooldown.h"

#include "engine/async/Waits.h"
#include "engine/ui/Button.h"

namespace brix {

void ButtonCooldown::OnStart() {
    button = gameObject->Get<Button>();
    button->onClick.Add(this, &ButtonCooldown::StartButtonCooldown);
}

void ButtonCooldown::StartButtonCooldown() {
    button->interactable = false;
    cooldown = CallAfter(cooldownInterval, {this, &ButtonCooldown::EnableButton});
}

void ButtonCooldown::EnableButton() {
    cooldown.Stop();
    if (button) button->interactable = true;
}

}  // namespace brix
