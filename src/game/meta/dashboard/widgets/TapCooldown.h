#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace brix {

class Graphic;

/// After a press, lets touches pass through its object's picture for a while.
class TapCooldown : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void EnableButton();

    float cooldownInterval = 1;  ///< Seconds.

private:
    void OnStart() override;
    void OnDisable() override;

    Ref<Graphic> image;
    RoutineHandle cooldown;
};

}  // namespace brix
