/*
 * Keeps the list of enabled animators and advances them once a frame in two passes. The first
 * poses them all, the second lets components set goals and solves the kinematics on finished
 * poses.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Diagnostics.h"
#include "engine/scene/Lifecycle.h"

namespace brix {

void AnimationSystem::Add(Animator& animator) {
    animators.emplace_back(animator);
}

// Only blanked, because a clip event can hide an animator while Advance walks the list.
void AnimationSystem::Remove(Animator& animator) {
    for (auto& listed : animators) {
        if (listed == &animator) listed = nullptr;
    }
}

void AnimationSystem::Advance(float deltaTime) {
    // The count is fixed and the list is indexed, because a callback may enable an animator and
    // grow the vector; the newcomer waits until the next frame.
    const std::size_t count = animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Animator* animator = animators[i].Get()) Guarded("animator", [&] { animator->Advance(deltaTime); });
    }
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators[i].Get();
        if (!animator) continue;
        Lifecycle::AnimatorIK(*animator->gameObject);
        animator->ik.Solve(deltaTime);
    }
    // Blanked entries go only now, when no pass is walking the list.
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
}

}  // namespace brix
