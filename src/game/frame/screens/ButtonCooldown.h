#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Button;

/// Keeps the button on its object from being pressed again for a moment.
class ButtonCooldown : public Component {
public:
    void StartButtonCooldown();
    void EnableButton();

    float cooldownInterval = 1;  ///< Seconds of game time.

private:
    void OnStart() override;
    void OnDisable() override { EnableButton(); }

    Ref<Button> button;
    RoutineHandle cooldown;
};

}  // namespace brix
