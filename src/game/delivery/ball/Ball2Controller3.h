#pragma once

#include "game/delivery/ball/SwipedBall.h"

namespace brix {

/// The delivered ball of a two-player match. Both phones play the same clip at the same speed; the batting one reports
/// a ball that reaches the keeper untouched.
class Ball2Controller3 final : public SwipedBall {
public:
    static inline Ref<Ball2Controller3> Instance;

    void ball2AnimatorSpeed(float speed);

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void ToggleBall(bool show) override;
    void ReportDotBall() override;

    /// The outcome can reach the bowling phone before its own ball is released, which must then not arrive in the
    /// next innings.
    bool isDead = false;
};

}  // namespace brix
