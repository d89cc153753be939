#pragma once

#include "engine/tween/Tween.h"

namespace brix {

class CanvasGroup;

/// Shows a note that pops up, and from `fadeAt` seconds on shrinks away and hides. It cuts short an earlier showing.
Sequence PlayFloatingNote(CanvasGroup& note, float fadeAt);

}  // namespace brix
