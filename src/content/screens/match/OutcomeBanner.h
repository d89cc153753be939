#pragma once

#include "content/theme/Basics.h"

namespace brix::ui {

/// Calls out runs and wickets in large letters, in the second between a ball's outcome and the next ball.
void AddOutcomeBanner(Node hud);

}  // namespace brix::ui
