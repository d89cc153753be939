#pragma once

#include "engine/ui/Graphic.h"

namespace brix {

/// A target for touches that draws nothing.
class Touchable : public Graphic {};

}  // namespace brix
