#pragma once

#include "game/delivery/ball/SwipedBall.h"

namespace brix {

/// The delivered ball of the bowling tutorial. Its clip also calls the next ball, so `ball2` must be a child of the
/// animated object: hiding it has to leave the clip running.
class TutorialBall2Controller3 final : public SwipedBall {
public:
    static inline Ref<TutorialBall2Controller3> Instance;

    void OnBall2AtKeeperFrame();

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;

    void TriggerReadyToBowlEvent();

    bool triggeredOnce = false;
};

}  // namespace brix
