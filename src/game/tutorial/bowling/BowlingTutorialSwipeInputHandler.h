#pragma once

#include "game/delivery/input/BowlingSwipe.h"

namespace brix {

class BowlingPosRef;

/// The swipe pad of the bowling tutorial. It bowls for a player who lets his time run out, and on the third such ball
/// in a row takes a wicket for him, so that nobody is stuck.
class BowlingTutorialSwipeInputHandler final : public BowlingSwipe {
public:
    static constexpr char defaultDeliveryKey[] = "24_1_25";

    BowlingTutorialSwipeInputHandler() : BowlingSwipe({.length3 = 40, .length1 = 70, .length7 = 100}) {}

    Ref<BowlingPosRef> endPosRef;
    /// A bounce-point key whose ball hits the stumps.
    std::string wicketDeliveryKey = "24_1_1112";

private:
    void OnEnable() override;
    int MeasureFullSwipe() const override;
    void OnIconLifted(float height) override;
    void OnSwiped(const std::string& swipeKey) override;

    void Callback_Ready_To_Bowl();
    void Callback_Delivery_Time_Ended();
    void TurnSeam();
    void MarkAndBowl(const std::string& swipeKey);
    void Bowl(const std::string& bouncePointKey);

    int timerEndMiss = 0;
    bool triggeredOnce = false;
    bool isBallInPlay = false;
    bool isCelebrating = false;
};

}  // namespace brix
