/*
 * Turns a swipe, or the lack of one, into a delivery key and sends it out as the bowling input
 * event. A ready call opens the input; a swipe or the end of the delivery time bowls a ball, and
 * isBallInPlay stays set until the next ready call. timerEndMiss counts the time-outs since the
 * last swipe and decides when the player is given a wicket. Once the celebration has begun, ready
 * calls no longer open the input.
 */
#include "game/tutorial/bowling/BowlingTutorialSwipeInputHandler.h"

#include <algorithm>
#include <utility>

#include "game/delivery/input/BowlingPosRef.h"
#include "game/delivery/tables/SwipeToBpcMapping.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/bowling/BowlingTutorialAnalytics.h"

namespace brix {
namespace {

using Counted = BowlingTutorialAnalytics::AnalyticsDeliveryType;

constexpr int kMissesBeforeWicket = 2;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 3;

}  // namespace

void BowlingTutorialSwipeInputHandler::OnEnable() {
    using enum EventID;
    // This override hides the base class's OnEnable, so the base has to be called explicitly for
    // its own setup to run.
    BowlingSwipe::OnEnable();
    Listen(this, TUTORIAL_READY_TO_BOWL, &BowlingTutorialSwipeInputHandler::Callback_Ready_To_Bowl);
    Listen(this, TUTORIAL_ENABLE_TO_GET_INPUT, [this] { OpenInput(); });
    // A ball bowled in the instant before the coach sets the task leaves the next one waiting for him.
    Listen(this, TUTORIAL_PLAY_TO_COMPLETE, [this] {
        if (!isBallInPlay && !IsOpen()) OpenInput();
    });
    Listen(this, EVENT_ON_BOWLING_INPUT_CAMERA_TWEEN_COMPLETE, [this] { containerMain->SetActive(true); });
    Listen(this, EVENT_UPDATE_BOWLING_DELIVERY_KEY, &BowlingTutorialSwipeInputHandler::TurnSeam);
    Listen(this, EVENT_ON_DELIVERY_TIME_ENDED, &BowlingTutorialSwipeInputHandler::Callback_Delivery_Time_Ended);
    Listen(this, EVENT_TUTORIAL_BOWLING_CELEBRATION, [this] {
        isCelebrating = true;
        CloseInput();
    });
}

int BowlingTutorialSwipeInputHandler::MeasureFullSwipe() const {
    // Each coordinate loses its fraction before the subtraction: 300.9 and 100.2 give 200.
    return static_cast<int>(endPosRef->getRefEndLength().y) - static_cast<int>(currentDelivery->Position().y);
}

void BowlingTutorialSwipeInputHandler::Callback_Ready_To_Bowl() {
    // Cleared even during the celebration, ahead of the early return.
    isBallInPlay = false;
    BounceIndicatorParent->SetActive(false);
    // A quick tap starts the celebration before the last ball has called the next.
    if (isCelebrating) return;
    // While the stage is paused the pad is shown but takes no swipe; the enable or the
    // play-to-complete event opens it later.
    if (!GlobalVariables::pauseOnCurrentStage) OpenInput();
    containerMain->SetActive(true);
}

void BowlingTutorialSwipeInputHandler::TurnSeam() {
    constexpr float kLeftSeam = 55;
    constexpr float kRightSeam = -25;
    constexpr float kUprightSeam = 15;
    float seam = kUprightSeam;
    if (currentBallNumber == kLeftButton) seam = kLeftSeam;
    if (currentBallNumber == kRightButton) seam = kRightSeam;
    currentDelivery->SetEulerAngles({0, 0, seam});
}

void BowlingTutorialSwipeInputHandler::OnIconLifted(float height) {
    constexpr float kScaleAtFullSwipe = 0.5F;
    constexpr float kScaleBeyond = 0.55F;
    // With a full swipe of 200, a height of 100 gives 0.75 and 200 gives 0.5. Beyond that the
    // scale stays at 0.55, and a height below 0 is capped at 1. The max avoids a division by zero
    // when the length is 0.
    const float scale = 1 - (1 - kScaleAtFullSwipe) * height / static_cast<float>(std::max(totalSwipeLength, 1));
    currentDelivery->SetLocalScale(Vector3::One() * (scale < kScaleAtFullSwipe ? kScaleBeyond : std::min(scale, 1.0F)));
}

void BowlingTutorialSwipeInputHandler::OnSwiped(const std::string& swipeKey) {
    // Only the first swipe in this object's life calls the instructions.
    if (!std::exchange(triggeredOnce, true)) HalvEventHandler::TriggerEvent(EventID::TUTORIAL_SHOW_INSTRUCTIONS);
    if (currentBallNumber >= kLeftButton && currentBallNumber <= kRightButton) {
        // The cast relies on buttons 1 to 3 having the values of OFFSPIN, STRAIGHT and LEGSPIN.
        // Other ball numbers are bowled but not counted.
        BowlingTutorialAnalytics::IncreamentDeliveryInput(static_cast<Counted>(currentBallNumber));
    }
    MarkAndBowl(swipeKey);
    timerEndMiss = 0;
}

void BowlingTutorialSwipeInputHandler::Callback_Delivery_Time_Ended() {
    // The swipe that also dismisses the coach restarts the clock on its own ball.
    if (isBallInPlay) return;
    CloseInput();
    // The first two time-outs raise the count to 1 and 2 and bowl the default ball; the third
    // finds 2 and bowls the wicket ball.
    if (timerEndMiss >= kMissesBeforeWicket) {
        timerEndMiss = 0;
        BowlingTutorialAnalytics::IncreamentDeliveryInput(Counted::AUTOWICKET);
        BounceIndicatorParent->SetActive(false);
        // This key already names a bounce point, so it skips the swipe mapping in MarkAndBowl, and
        // no marker is shown.
        Bowl(wicketDeliveryKey);
    } else {
        ++timerEndMiss;
        BowlingTutorialAnalytics::IncreamentDeliveryInput(Counted::NOINPUT);
        MarkAndBowl(defaultDeliveryKey);
    }
}

void BowlingTutorialSwipeInputHandler::MarkAndBowl(const std::string& swipeKey) {
    ShowMarkerAt(swipeKey);
    Bowl(SwipeToBpcMapping::GetBpcKeyForDelivery(swipeKey));
}

void BowlingTutorialSwipeInputHandler::Bowl(const std::string& bouncePointKey) {
    // Set before the event goes out, so that a time-out raised while it is being handled is
    // ignored.
    isBallInPlay = true;
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_TUTOIAL_BOWLING_INPUT_RECIEVED,
                                   PayloadTable{{"BALL2_DELIVERY_KEY", bouncePointKey}});
}

}  // namespace brix
