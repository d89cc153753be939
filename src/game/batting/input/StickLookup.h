#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace brix {

class Joystick;

/// Finds the sticks, which belong to a screen, for the components of a match or tutorial scene. Each answer is absent
/// while that screen is.
namespace StickLookup {

inline constexpr char kCareerPanel[] = "Canvas-MainMenu/InGameUi(Clone)/GameplayUi/PlayerInputPanel";
inline constexpr char kMultiplayerPanel[] =
    "Canvas_MultiplayerDashboard/InGameMultiplayerUi(Clone)/GameplayUi/PlayerInputPanel";
inline constexpr char kTutorialPanel[] = "Canvas-Onboarding/GameplayUi/PlayerInputPanel";

/// Whichever shot stick the panel is using.
Ref<Joystick> FindShotStick(std::string_view panelPath);
Ref<Joystick> FindMovementStick(std::string_view panelPath);

}  // namespace StickLookup

}  // namespace brix
