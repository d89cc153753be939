/*
 * Runs the swipe pad through one delivery of a two-player match. When both sides are ready the pad
 * opens for the bowler alone, and either a swipe or the end of the time sends a key and a ball
 * speed to the room. The ball's speed and the final marker are set only when the input event comes
 * in, not at the moment of sending. The marker then stays until the delivery ends.
 */
#include "game/delivery/input/BowlingSwipeInputHandler.h"

#include "engine/device/Display.h"
#include "engine/ui/RectTransform.h"
#include "game/delivery/ball/Ball2Controller3.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

/// By bowler kind and button: the more a ball moves, the slower it is.
constexpr std::array<std::array<float, DeliveryType::kButtonCount>, 2> kBallSpeeds = {{
    {1.2F, 1.5F, 1.85F, 1.5F, 1.2F},
    {1.0F, 1.3F, 1.65F, 1.3F, 1.0F},
}};

}  // namespace

void BowlingSwipeInputHandler::OnEnable() {
    using enum EventID;
    // Keeps the base listeners for the button and the bowler kind, without which the key and the
    // speed would ignore both choices.
    BowlingSwipe::OnEnable();
    Listen(this, EVENT_BOTH_READY_DELIVERY, &BowlingSwipeInputHandler::Callback_Both_Ready_Delivery);
    Listen(this, EVENT_END_OF_DELIVERY, [this] { BounceIndicatorParent->SetActive(false); });
    Listen(this, EVENT_ON_DELIVERY_TIME_ENDED, &BowlingSwipeInputHandler::Callback_Delivery_Time_Ended);
    Listen(this, EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT,
           &BowlingSwipeInputHandler::Callback_Bowling_Input_Received);
}

int BowlingSwipeInputHandler::MeasureFullSwipe() const {
    // Multiplies before it divides, as these are whole numbers: a canvas height of 500 and a
    // reference of 179 give 89500 / 405 = 220, while dividing first would give 179.
    return static_cast<int>(Display::CanvasSize().y) * static_cast<int>(bowlingInputRefLength->Size().y) /
           kReferenceHeight;
}

float BowlingSwipeInputHandler::GetBall2SpeedValue() const {
    return kBallSpeeds.at(currentBowler).at(currentBallNumber);
}

void BowlingSwipeInputHandler::Callback_Both_Ready_Delivery() {
    currentBallNumber = DeliveryType::kStraightButton;
    // Comes before the check for the batting side, so that a pad left open from an earlier
    // delivery is hidden there too.
    CloseInput();
    if (GlobalVariables::IsLocalPlayerBatting) return;
    OpenInput();
    // Opening only measures the swipe and allows input; the pad was hidden by the close above and
    // has to be shown here.
    containerMain->SetActive(true);
}

void BowlingSwipeInputHandler::OnSwiped(const std::string& deliveryKey) {
    Send(deliveryKey);
    AllAnalyticsManager::UpdateBowlingSwipeCount();
}

void BowlingSwipeInputHandler::Callback_Delivery_Time_Ended() {
    // The clock stops only when a swipe's echo arrives, so it can run out on a ball that is already on its way.
    if (!canInputDelivery) return;
    CloseInput();
    Send(GetDeliveryKey(defaultSwipeData.defaultDistance, defaultSwipeData.defaultAngle,
                        defaultSwipeData.defaultSwipeSide));
}

void BowlingSwipeInputHandler::Send(const std::string& deliveryKey) {
    AllAnalyticsManager::UpdateMultiplayerBowlingInput(currentBallNumber);
    MultiplayerMatchHandler::pInstance->SendBowlingData(deliveryKey, GetBall2SpeedValue());
}

void BowlingSwipeInputHandler::Callback_Bowling_Input_Received(const Payload& input) {
    const auto deliveryKey = input["BALL2_DELIVERY_KEY"].Get<std::string>();
    Ball2Controller3::Instance->ball2AnimatorSpeed(input["BALL2_ANIM_SPEED_VAL"].Get<float>());
    // Jumps straight to the spot, since the batting side has no swipe of its own for the marker to
    // follow.
    if (BounceIndicatorParent) ShowMarkerAt(deliveryKey);
}

}  // namespace brix
