#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Holds the bowling tutorial's two stages: the camera's introduction, which the choice of a bowler starts, and play.
class TutBowlingController final : public Component {
public:
    static constexpr int kIntroductionStage = 1;
    static constexpr int kBowlingStage = 16;

    static inline int currentStage = kIntroductionStage;

    void StartTutorialStage_X();

private:
    void OnStart() override;
    void OnEnable() override;

    void OnTutorialStageCompleted();
};

}  // namespace brix
