#pragma once

namespace brix {

class GameObject;
class JoystickDecider;

/// Adds "PlayerInputPanel", which fills `gameplayUi`: the movement stick, and both shot controls, of which one shows.
/// Add it before any buttons, as its touch areas cover most of the screen. Returns the panel's controller.
JoystickDecider& AddPlayerInputPanel(GameObject& gameplayUi);

}  // namespace brix
