#pragma once

#include "engine/ui/DrawList.h"

namespace brix {

/// What the scenes' images would draw if all were shown at their natural scale, hidden ones included, so
/// that it can be made ready before it is needed. Only sizes are right: the items are not placed, and have no clip.
DrawList ForeseePictures();

}  // namespace brix
