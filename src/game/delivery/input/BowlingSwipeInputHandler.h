#pragma once

#include "game/delivery/input/BowlingSwipe.h"

namespace brix {

class Payload;
class RectTransform;

/// The swipe that is bowled for a player who lets his time run out.
struct DefaultSwipeData {
    int defaultAngle = 0;
    int defaultDistance = 0;
    SwipeType defaultSwipeSide = SwipeType::RightSide;
};

/// The swipe pad of a two-player match. The bowling side sends its delivery to the room; when that comes back, both
/// sides set the ball's pace and mark where it will pitch.
class BowlingSwipeInputHandler final : public BowlingSwipe {
public:
    /// The screen height in which `bowlingInputRefLength` is measured.
    static constexpr int kReferenceHeight = 405;

    BowlingSwipeInputHandler() : BowlingSwipe({.length3 = 50, .length1 = 90, .length7 = 127}) {}

    DefaultSwipeData defaultSwipeData;
    /// Its height is the full swipe.
    Ref<RectTransform> bowlingInputRefLength;

    /// The speed of the ball's clip for the chosen bowler kind and button.
    float GetBall2SpeedValue() const;

private:
    void OnEnable() override;
    int MeasureFullSwipe() const override;
    void OnSwiped(const std::string& deliveryKey) override;

    void Callback_Both_Ready_Delivery();
    void Callback_Delivery_Time_Ended();
    void Callback_Bowling_Input_Received(const Payload& input);
    void Send(const std::string& deliveryKey);
};

}  // namespace brix
