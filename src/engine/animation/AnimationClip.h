#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"

namespace brix {

class Animator;

/// One property of one node over time: keys, which are interpolated linearly, or else a function.
template <class T>
struct AnimationTrack {
    /// The name of an object at any depth below the animator; empty for the animator's own object. A track whose node
    /// does not exist is ignored.
    std::string node;
    std::vector<float> times;
    std::vector<T> values;
    /// Gets the clip time, and the animator for tracks that follow its parameters.
    std::function<T(float, const Animator&)> function;
};

struct AnimationEvent {
    std::string name;
    float time = 0;
};

/// Local positions, rotations and scales over time. A clip writes only what it keys.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack<Vector3>> positions;
    std::vector<AnimationTrack<Quaternion>> rotations;
    std::vector<AnimationTrack<Vector3>> scales;
    /// In order of time.
    std::vector<AnimationEvent> events;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace brix
