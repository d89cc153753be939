/*
 * Finds a panel by its path, takes the `JoystickDecider` on it and asks that for a stick.
 */
#include "game/batting/input/StickLookup.h"

#include "engine/scene/GameObject.h"
#include "game/batting/input/FixedJoystick.h"
#include "game/batting/input/JoystickDecider.h"

namespace brix {
namespace {

JoystickDecider* FindControls(std::string_view panelPath) {
    // Searched afresh on each call, with nothing kept, so the answer follows the panel as it comes
    // and goes. A missing panel and a panel without the component both give null.
    const auto panel = GameObject::Find(panelPath);
    return panel ? panel->Get<JoystickDecider>() : nullptr;
}

}  // namespace

Ref<Joystick> StickLookup::FindShotStick(std::string_view panelPath) {
    const JoystickDecider* controls = FindControls(panelPath);
    return controls ? controls->GetShotJoystick() : nullptr;
}

Ref<Joystick> StickLookup::FindMovementStick(std::string_view panelPath) {
    const JoystickDecider* controls = FindControls(panelPath);
    return controls ? controls->GetMovementJoystick() : nullptr;
}

}  // namespace brix
