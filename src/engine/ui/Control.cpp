/*
 * Derives a control's tint and scale from whether it is pressed and how long ago it was released,
 * so nothing has to be updated each frame.
 */
#include "engine/ui/Control.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace brix {
namespace {

constexpr float kSpringBackSeconds = 0.12F;
constexpr Color kPressedTint{0.88F, 0.88F, 0.9F, 1};

}  // namespace

bool Control::IsInteractable() const {
    // Starts at the control's own object, so a CanvasGroup beside it counts as well as those
    // above.
    for (const GameObject* object = gameObject.Get(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

Color Control::ShownTint() const {
    return interactable ? Lerp(Color::White(), kPressedTint, PressDepth()) : disabledTint;
}

float Control::ShownScale() const {
    return math::Lerp(1, pressedScale, PressDepth());
}

void Control::ShowPressed(bool value) {
    // Only a real release sets the time; repeated calls with false do not start the spring-back
    // again.
    if (pressed && !value) releasedAt = Time::RealNow();
    pressed = value;
}

void Control::OnDisable() {
    pressed = false;
}

float Control::PressDepth() const {
    // Falls from 1 to 0 after release: 0.03 of the 0.12 seconds later it is 0.75.
    return pressed ? 1 : 1 - math::Clamp01(static_cast<float>(Time::RealNow() - releasedAt) / kSpringBackSeconds);
}

}  // namespace brix
