#pragma once

#include "game/match/cameras/MatchCamera.h"

namespace brix {

/// The career camera: it flies in over the keeper, rides in with the bowler, and ends on the batsman.
class CameraController final : public MatchCamera {
public:
    static inline Ref<CameraController> Instance;

    CameraController() { startPosition = {0, 2.6F, -25}; }

    void SetBattingAndBowlingPoint();
    void DoGameOverCutscene(bool victory);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { PerformLevelStartCameraMovement(); }
};

}  // namespace brix
