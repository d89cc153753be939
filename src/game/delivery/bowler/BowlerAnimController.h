#pragma once

#include "game/delivery/bowler/BowlerAnimLatency.h"
#include "game/delivery/bowler/BowlerRunUp.h"

namespace brix {

/// Sits beside the bowler's animator and passes the run-up clip's release on to the scene's bowler.
class BowlerAnimController : public Component {
public:
    /// The match's bowler or the tutorial's.
    Ref<BowlerRunUp> bowler;

    void BallRelease() {
        if (bowler) bowler->BowlerAtReleaseFrame();
    }

private:
    void OnAnimationEvent(std::string_view name) override {
        if (name == BowlerAnimLatency::releaseFrameKey) BallRelease();
    }
};

}  // namespace brix
