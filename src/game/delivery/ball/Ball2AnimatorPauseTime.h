#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class Animator;

struct PauseLevelData {
    static constexpr int kEveryBall = -1;

    int levelIndex = 0;
    /// Twice the number of balls to slow, or `kEveryBall`.
    int ballCount = 0;
};

/// Slows the middle of the first deliveries of chosen levels, for a player who is still learning. On other levels it
/// destroys its object.
class Ball2AnimatorPauseTime : public Component {
public:
    /// Seconds after the release at which the slow part begins and ends.
    float pauseDelay = 0.6F;
    float pauseDelayEnd = 1.8F;
    Ref<Animator> ballAnim;
    std::vector<PauseLevelData> pauseLevelData;

private:
    void OnStart() override;

    void Callback_Bowler_At_Release_Frame();
    /// Uses up one count, and tells whether any is left.
    bool Count();
    Routine SlowBall();

    PauseLevelData currentPauseBallLevelData;
    std::optional<int> tempCount;
};

}  // namespace brix
