#pragma once

#include "content/screens/tutorial/BattingTutorialControls.h"

namespace brix {

/// Builds the batting tutorial's canvas: sticks, guides, help video and both coaches. Returns the movement stick.
Joystick& AddBattingTutorialScreen(const BattingTutorialSubjects& subjects);

}  // namespace brix
