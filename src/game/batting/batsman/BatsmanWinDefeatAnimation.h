#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace brix {

/// Plays the reaction of the batsman in a closing scene.
class BatsmanWinDefeatAnimation : public Component {
public:
    Ref<Animator> animator;

    void PlayWinnerAnimation() { animator->SetTrigger("Victory"); }
    void PlayDefeatAnimation() { animator->SetTrigger("Defeat"); }
};

}  // namespace brix
