#pragma once

#include "engine/ui/Widget.h"

namespace brix {

/// One panel of a transition overlay. Played forwards it grows to its parent's height; backwards it shrinks to nothing.
/// It hangs from its parent's top or stands on its bottom.
class TransitionPanel : public Widget {
public:
    void PlayForward();
    void PlayBackwards();
    /// Takes the panel away at once, without running a hook.
    void Rewind();

    float duration = 0.2F;
    float forwardDelay = 0;
    Action<> onCovered;
    Action<> onCleared;
};

}  // namespace brix
