#pragma once

#include "game/tutorial/common/StageCamera.h"

namespace brix {

class Payload;

/// Flies the bowling tutorial's camera down the ground to the view from behind the bowler, where the first ball is
/// called, and at the end turns it to face him.
class TutBowlingCamera final : public StageCamera {
public:
    View start{{0, 2.2F, -20}, {0, 180, 0}, 67};
    View end1{{0, 5.1F, -11}, {6.2F, 180, 0}, 55};
    View end16{{0, 3.5F, 21}, {12, 180, 0}, 20};
    View celebration{{0.75F, 1, 18.5F}, {0, -21.5F, 0}, 60};
    float duration1 = 2;
    float duration16 = 2;
    float celebrationDuration = 2;

private:
    void OnCreate() override;
    void OnEnable() override;

    void TutorialStageStart_X(const Payload& announcement);
    void StartStage1();
    void StartStage16();
    /// Moves at an even pace while the turn and the zoom ease out. Returns the zoom.
    Tween GlideTo(const View& view, float seconds);
};

}  // namespace brix
