#pragma once

#include "game/tutorial/common/StageCamera.h"

namespace brix {

class Payload;

/// Moves the camera on its own object through the tutorial's views, and follows the hit ball. It also times the
/// welcome.
class TutorialCamera : public StageCamera {
public:
    Vector3 startPosition{0, 2.2F, -20};
    Vector3 startEulerRotation{0, 180, 0};
    View welcomeEndView{{0, 5.1F, -11}, {6.2F, 180, 0}, 55};
    View footworkView{{0, 1.5F, 5.4F}, {10, 180, 0}, 40};
    View bowlersEndView{{0, 3.15F, 21.2F}, {13.5F, 180, 0}, 26};
    View battingView{{0, 2.05F, 7}, {9, 180, 0}, 20};
    /// The seconds of the welcome, and of a flight to the footwork view.
    float duration1 = 5;
    float duration2 = 3;

    /// Flies out from the sight screen, then completes the stage.
    void StartStage1();
    /// Flies to the footwork view.
    void StartStage2() { FlyTo(footworkView, duration2); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void TutorialStageStart_X(const Payload& announcement);
    void TutorialBall2ContactWithBat();
    Routine Stage1();
    void StartStage5_1();
    void StartStage5_2();
    void StartStage8();

    RoutineHandle welcome;
};

}  // namespace brix
