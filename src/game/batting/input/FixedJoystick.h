#pragma once

#include "game/batting/input/Joystick.h"

namespace brix {

/// The movement stick, whose base stays where it is.
class FixedJoystick : public Joystick {};

}  // namespace brix
