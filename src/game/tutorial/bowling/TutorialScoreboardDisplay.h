#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Image;
class Text;

/// Counts the bowling tutorial's wickets and runs the clock for each ball. While an instruction is due, the clock runs
/// fast for a short way and then calls that instruction in place of a time-out.
class TutorialScoreboardDisplay final : public Component {
public:
    static constexpr int targetCount = 3;

    Ref<Text> targetWickets;
    Ref<Text> wicketsTaken;
    Ref<Image> timerBar;
    Ref<GameObject> bottomBar;
    Ref<GameObject> bottomHolder;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Callback_Timer_Reset();
    void Callback_Ball2_Contact_With_Stump();

    int wickets = 0;
    float currentTimeRemaining = 0;
    bool canRunTimer = false;
    bool receivedInput = false;
    bool startCounting = false;
    /// One ball can touch two stumps.
    bool hasBallTakenWicket = false;
};

}  // namespace brix
