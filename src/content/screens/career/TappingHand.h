#pragma once

#include "content/theme/Basics.h"

namespace brix::ui {

/// A hand that keeps tapping the centre of `place`, whose size is its own.
GameObject& AddTappingHand(Node parent, Place place);

}  // namespace brix::ui
