/*
 * Turns a drag of the ball icon into a delivery key. A press claims one finger, its moves drag the
 * icon and line along, and lifting it closes the pad and hands the key to the subclass. While the
 * finger is down, the same reading steers the bounce marker, so the marker heads for the spot that
 * lifting the finger now would choose. The bowler kind and button arrive through events and decide
 * the delivery type, while the swipe itself gives length and line.
 */
#include "game/delivery/input/BowlingSwipe.h"

#include <cmath>

#include <fmt/core.h>
#include "engine/core/Time.h"
#include "engine/ui/Line.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/delivery/tables/DeliveryKey.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/StringExtensions.h"

namespace brix {
namespace {

/// The share of its way that the marker slides at each move of the finger.
constexpr float kMarkerStep = 0.1F;
/// A second. A resting mouse sends no moves, and the marker must still arrive.
constexpr float kMarkerSettleRate = 12;

}  // namespace

void BowlingSwipe::OnStart() {
    currentBowler = GlobalVariables::GlobalBowlerType;
    totalSwipeLength = MeasureFullSwipe();
    // Must be read before the pad is first closed, because closing moves the icon back to this
    // offset.
    startCurrentDeliverPosition = currentDelivery->AnchorOffset();
    CloseInput();
    // Closing the pad does not touch the marker, so it is hidden separately.
    BounceIndicatorParent->SetActive(false);
}

void BowlingSwipe::OnEnable() {
    Listen(this, EventID::EVENT_UPDATE_BOWLING_DELIVERY_KEY,
           [this](const Payload& button) { currentBallNumber = StringExtensions::ToInt(button.Get<std::string>()); });
    Listen(this, EventID::EVENT_UPDATE_BOWLER_TYPE, [this](const Payload& choice) {
        // The global is kept in step because the button row reads it when it picks its arrows.
        currentBowler = GlobalVariables::GlobalBowlerType = choice["BowlerDataType"].Get<int>();
    });
}

void BowlingSwipe::OpenInput() {
    totalSwipeLength = MeasureFullSwipe();
    canInputDelivery = true;
}

void BowlingSwipe::CloseInput() {
    canInputDelivery = isAiming = false;
    finger.reset();
    lineRender->gameObject->SetActive(false);
    currentDelivery->SetAnchorOffset(startCurrentDeliverPosition);
    currentDelivery->SetLocalScale(Vector3::One());
    containerMain->SetActive(false);
}

void BowlingSwipe::OnPointerDown(const PointerEvent& event) {
    if (!canInputDelivery || finger) return;
    finger = event.finger;
    startPosition = currentDelivery->Position().XY();
    lineRender->gameObject->SetActive(true);
    lineRender->SetEnds(startPosition, startPosition);
}

void BowlingSwipe::OnDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    isAiming = true;
    endPosition = event.position;
    lineRender->SetEnds(startPosition, endPosition);
    currentDelivery->SetPosition(Vector3::From(endPosition));
    OnIconLifted(endPosition.y - startPosition.y);
    SlideMarker(kMarkerStep);
}

void BowlingSwipe::OnUpdate() {
    // The exponential makes the slide independent of the frame rate: a frame of 1/60 s covers 1 -
    // e^-0.2, about 18% of the way left, and two frames of 1/120 s cover the same.
    if (isAiming) SlideMarker(1 - std::exp(-kMarkerSettleRate * Time::Delta()));
}

void BowlingSwipe::OnPointerUp(const PointerEvent& event) {
    if (finger != event.finger) return;
    endPosition = event.position;
    // Leaves both swipe positions as they are, so the key can still be read from them below.
    CloseInput();
    HalvaneUtils::Log(
        fmt::format("BowlingSwipeInputHandler, CalculateDeliveryKey - Disatnce : {}", endPosition.y - startPosition.y));
    OnSwiped(ReadSwipe());
}

void BowlingSwipe::SlideMarker(float share) {
    const Vector3 target = DeliveryData::deliveryKeyToBounceIndicatorDict.at(ReadSwipe());
    BounceIndicatorParent->SetActive(true);
    BounceIndicatorParent->SetPosition(Lerp(BounceIndicatorParent->Position(), target, share));
}

void BowlingSwipe::ShowMarkerAt(const std::string& deliveryKey) {
    BounceIndicatorParent->SetActive(true);
    BounceIndicatorParent->SetPosition(DeliveryData::deliveryKeyToBounceIndicatorDict.at(deliveryKey));
}

std::string BowlingSwipe::ReadSwipe() const {
    // Points from the finger back to the start, so a straight upward swipe lies along the holder's
    // up axis and has an angle of 0. Its negated y is the height gained.
    const Vector3 back = Vector3::From(startPosition - endPosition);
    const bool isLeftSide = SignedAngle(back, angleRefrenceHolder->Forward(), Vector3::Up()) >= 1;
    return GetDeliveryKey(static_cast<int>(-back.y), static_cast<int>(Angle(back, angleRefrenceHolder->Up())),
                          isLeftSide ? SwipeType::LeftSide : SwipeType::RightSide);
}

std::string BowlingSwipe::GetDeliveryKey(int distance, int angle, SwipeType swipeType) const {
    const int type = DeliveryType::GetDeliveryTypeBasedOnIndex(currentBowler).at(currentBallNumber);
    // The length comes first, since the angles that divide the lines differ by length.
    const int length = GetLength(distance);
    const int line = SwipeLine::GetLine(angle, length, swipeType, SwipeLine::DirectionOf(type));
    return DeliveryKey{type, HalvaneConfig::BOWLER_RELEASE_POINT, line, length}.ToString();
}

int BowlingSwipe::GetLength(int distance) const {
    if (distance <= 0) return HalvaneConfig::IS_BOWLER_SPINNER == 1 ? 3 : 5;
    // Whole percent, rounded down. With a full swipe of 179 and bands of 50, 90 and 127, a
    // distance of 89 gives 49 and length 5, 90 gives 50 and length 3, 179 gives 100 and length 1,
    // and 228 gives 127 and length 7. A full swipe of 0 counts as a share of 0 instead of dividing
    // by zero.
    const int share = totalSwipeLength == 0 ? 0 : distance * 100 / totalSwipeLength;
    if (share >= bands.length7) return 7;
    if (share >= bands.length1) return 1;
    return share >= bands.length3 ? 3 : 5;
}

}  // namespace brix
