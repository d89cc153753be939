#pragma once

#include "game/delivery/ball/ExtraGravity.h"

namespace brix {

/// The tutorial's hit ball is pulled down in the same way as a match's.
using TutorialExtraGravity = ExtraGravity;

}  // namespace brix
