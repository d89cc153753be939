#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// The batting tutorial's stage machine. It announces each stage on the bus and moves on when any actor reports the
/// stage complete; after the last one it records that onboarding is done and leaves for the career map.
class TutorialController : public Component {
public:
    static inline int currentStage = 0;

    static int GetNextTutorialStage();

private:
    void OnEnable() override;
    void OnStart() override;

    void StartTutorialStage_X();
    void OnTutorialStageCompleted();
    Routine TutorialCompleted();

    void EventBattingStageStart(int stage);
    void EventBattingStageEnd(int stage);
    static void EventLevel_1_Unlocked();

    /// On the wall clock.
    double startTime = 0;
};

}  // namespace brix
