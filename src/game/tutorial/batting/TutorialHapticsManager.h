#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Lets the player feel the tutorial's sticks and its first hits.
class TutorialHapticsManager : public Component {
public:
    static inline Ref<TutorialHapticsManager> instance;

    void DoHapticsOnInputGettingSelected();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void TutorialBall2ContactWithBat();

    int currentStage = 0;
};

}  // namespace brix
