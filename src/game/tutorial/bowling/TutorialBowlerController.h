#pragma once

#include "game/delivery/bowler/BowlerRunUp.h"

namespace brix {

/// The bowler of the bowling tutorial: he runs up at the player's swipe, and celebrates at the end.
class TutorialBowlerController final : public BowlerRunUp {
public:
    static inline Ref<TutorialBowlerController> Instance;

    /// Swapped for the celebration, on a figure that has both.
    Ref<GameObject> bowlerHands;
    Ref<GameObject> bowlerGloves;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;

    void StartBowlerCelebration();

    /// From the first instruction on he waits where his last run-up ended, in view of the player.
    bool isTragetAchived = false;
};

}  // namespace brix
