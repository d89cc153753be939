#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// How a ball that a person bowled ends: the bat, the stumps or the keeper takes it out of sight, and one that reaches
/// the keeper untouched is a dot.
class PlayerBowledBall : public Component {
public:
    virtual void ToggleBall(bool show) = 0;
    void ToggleIsBall3TriggeredVar(bool flag) { isBall3Trigered = flag; }

protected:
    void OnEnable() override;
    /// The keeper has taken a ball that the bat did not touch.
    virtual void ReportDotBall();

    bool isBall3Trigered = false;

private:
    void Callback_On_Keeper_Catch_Animation();
};

}  // namespace brix
