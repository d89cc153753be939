#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

namespace brix {

/// A numbered set of clips.
struct GenericAnimHolder {
    std::vector<ClipPtr> clips;
};

/// The ball clips of a human bowler, in the order of `_Ball2Data::animList`.
using DelivAnimHolder = GenericAnimHolder;

}  // namespace brix
