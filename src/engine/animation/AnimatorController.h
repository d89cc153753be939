#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace brix {

/// A way into the state `to`, taken when all the conditions that it names hold.
struct AnimatorTransition {
    std::string to;
    /// A trigger parameter, which taking the transition consumes.
    std::string trigger;
    /// An integer or bool parameter that must equal `equals`.
    std::string parameter;
    int equals = 1;
    /// The share of the current state's length that must have played.
    std::optional<float> exitTime;
    /// Seconds of cross-fade.
    float fade = 0;
};

struct BlendPoint {
    ClipPtr clip;
    Vector2 at;
};

/// Plays one clip, or a blend of several by the float parameters `blendX` and `blendY`, or nothing at all.
struct AnimatorState {
    std::string name;
    ClipPtr clip;
    std::vector<BlendPoint> blend;
    std::string blendX;
    std::string blendY;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

/// A state machine. It starts in its first state, and writes over the layers before it.
struct AnimatorLayer {
    std::string name = "Base Layer";
    std::vector<AnimatorState> states;
    /// Transitions out of any state, tried before the state's own. Only a trigger re-enters the current state.
    std::vector<AnimatorTransition> anyState;
    /// The nodes that this layer may write; empty for all.
    std::vector<std::string> mask;
};

struct AnimatorController {
    std::vector<AnimatorLayer> layers;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace brix
