#pragma once

namespace brix {

class GameObject;
class JoystickDecider;

/// Adds "PlayerInputPanel", which fills `gameplayUi`: the movement stick, and both shot controls, of which one shows.
/// Add it before any buttons, as its touch areas cover most of the screen. Returns the panel's controller.
JoystickDecider& AddPlayerInputPanel(GameObject& gameplayUi);

/// The same panel with nothing but the two bare shot sticks, for a tutorial that brings its own aids.
JoystickDecider& AddShotSticks(GameObject& gameplayUi);

}  // namespace brix
