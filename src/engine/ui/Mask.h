#pragma once

#include "engine/ui/Widget.h"

namespace brix {

/// Cuts off whatever its descendants show, or would take in touches, outside its upright rectangle.
class Mask final : public Widget {};

}  // namespace brix
