/*
 * Runs one computer-bowled ball from its announced key to its outcome. The input event stores the
 * key and places the bounce mark; the release event then looks up the clip and the pace by that
 * key, so the input must come first. Contact with the bat or the stumps hides the ball and sets
 * one of two flags. At the keeper frame those flags decide whether a dot goes out, and the ready
 * event clears them for the next ball.
 */
#include "game/delivery/ball/Ball2Controller.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/Ball2LevelBasedSpeed.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr float resetSpeedSpin = 1.2F;
constexpr float resetSpeedFast = 1.7F;
constexpr float resetSpeedMedium = 1.5F;
constexpr Vector3 outOfScreenPos{100, 100, 100};

}  // namespace

void Ball2Controller::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &Ball2Controller::Reset);
    Listen(this, EventID::EVENT_BALL2_INPUT_RECEIVED, &Ball2Controller::Callback_Ball2_Input_Received);
    Listen(this, EventID::EVENT_BOWLER_AT_RELEASE_FRAME, &Ball2Controller::Callback_Bowler_At_Release_Frame);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, &Ball2Controller::Callback_Ball2_Contact_With_Bat);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_STUMP, &Ball2Controller::Callback_Ball2_Contact_With_Stump);
}

void Ball2Controller::Reset() {
    // Both flags must be down before the next ball, or its keeper frame would return early and
    // report no dot.
    isBall3Trigered = isSettled = false;
    bounceIndicatorParent->SetActive(false);
    for (const auto* indicators : {&bi_6_12_ObjRefrences, &bi_3_4_ObjRefrences, &bi_2_2_ObjRefrences}) {
        for (const auto& indicator : *indicators) indicator->SetActive(false);
    }
}

void Ball2Controller::Callback_Ball2_Input_Received(const Payload& key) {
    deliveryKey = key.Get<std::string>();
    UpdateBounceIndicatorPositon();
    AllAnalyticsManager::SetCurrentDeliveryType(deliveryKey);
}

void Ball2Controller::UpdateBounceIndicatorPositon() {
    bounceIndicatorParent->SetPosition(DeliveryData::deliveryKeyToBounceIndicatorDict.at(deliveryKey));
    bounceIndicatorParent->SetActive(true);
}

void Ball2Controller::Callback_Bowler_At_Release_Frame(const Payload& releasePosition) {
    ball2Parent->SetLocalPosition(releasePosition.Get<Vector3>());
    TriggerBall2Animation();
}

void Ball2Controller::TriggerBall2Animation() {
    ToggleBall2(true);
    animator->OverrideClip(clipOverride,
                           ball2Anims.clips.at(DeliveryData::deliveryKeyToAnimIndexDictionary.at(deliveryKey)));
    const int deliveryType = DifficultyManager::GetDeliveryType(deliveryKey);
    // The base speed is assigned first and the level factor multiplies it, so swapping the two
    // calls would lose the factor. For group index 0 the animator ends at 1.2 * 0.85 = 1.02.
    SetDelivSpeedBasedOnDeliveryType(deliveryType);
    SetDelivSpeedBasedOnLevelIndex(deliveryType);
    animator->SetTrigger(triggerBall2);
}

void Ball2Controller::SetDelivSpeedBasedOnDeliveryType(int deliveryType) {
    // The order of the values has to match the group order that GetIndex returns.
    constexpr Ball2LevelBasedSpeed::ByGroup kSpeeds{resetSpeedSpin, resetSpeedFast, resetSpeedMedium};
    animator->speed = kSpeeds[Ball2LevelBasedSpeed::GetIndex(deliveryType)];
}

void Ball2Controller::SetDelivSpeedBasedOnLevelIndex(int deliveryType) {
    animator->speed *=
        Ball2LevelBasedSpeed::GetLevelBasedSpeedMultiplier(GlobalVariables::CurrentSelectedLevelIndex, deliveryType);
}

void Ball2Controller::Callback_Ball2_Contact_With_Bat() {
    DeactivateBall2OnCollision();
    isBall3Trigered = true;
}

void Ball2Controller::Callback_Ball2_Contact_With_Stump() {
    DeactivateBall2OnCollision();
    isSettled = true;
}

void Ball2Controller::ToggleBall2(bool flag) {
    ball2->SetActive(flag);
    ball2Parent->SetActive(flag);
}

void Ball2Controller::DeactivateBall2OnCollision() {
    ToggleBall2(false);
    // The offset is local, so it counts from the ball's parent and not from the world's origin.
    ball2->SetLocalPosition(outOfScreenPos);
}

void Ball2Controller::OnBall2AtKeeperFrame() {
    // A hit ball returns before isSettled is touched. Otherwise the exchange both tests and sets
    // it, so a second call for the same ball sends nothing.
    if (isBall3Trigered || std::exchange(isSettled, true)) return;
    const PayloadTable dotBall{{"Outcome", kOutcomeDot}};
    if (GlobalVariables::GetIsSinglePlayer()) {
        HalvEventHandler::TriggerEvent(EventID::EVENT_OUTCOME_UPDATE, dotBall);
    } else {
        MultiplayerMatchHandler::pInstance->SendOutcomeUpdate(dotBall);
    }
}

}  // namespace brix
