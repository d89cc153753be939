#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// The bowling tutorial's sounds. Its creation is also what marks the game as playing that tutorial, by whichever way
/// the scene was entered.
class TutorialBowlingSoundManager final : public Component {
public:
    static inline Ref<TutorialBowlingSoundManager> Instance;

    void PlayStageComplete();
    void PlayCrowdHappy();
    void PlayCrowdDisappointed();
    void PlayGameOverUiSound();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brix
