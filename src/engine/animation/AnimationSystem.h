#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace brix {

class Animator;

/// Poses all enabled animators, then runs their inverse kinematics, so that a hand can follow what another animator
/// moves. Private to the engine.
class AnimationSystem {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Advance(float deltaTime);

private:
    std::vector<Ref<Animator>> animators;
};

}  // namespace brix
