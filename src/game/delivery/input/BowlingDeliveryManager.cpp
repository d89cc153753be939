/*
 * Shows the delivery buttons to the bowling side as each delivery begins and hides them from the
 * batting side. For the bowler it also presses the straight button, so a choice made for the ball
 * before does not carry over.
 */
#include "game/delivery/input/BowlingDeliveryManager.h"

#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void BowlingDeliveryManager::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &BowlingDeliveryManager::Callback_Both_Ready_Delivery);
}

void BowlingDeliveryManager::OnInputReceived(const std::string& inType) {
    DeliveryButtonRow::OnInputReceived(inType);
    AllAnalyticsManager::analyticsOnSelectedBowlingInput = true;
}

void BowlingDeliveryManager::Callback_Both_Ready_Delivery() {
    const bool isBowling = !GlobalVariables::IsLocalPlayerBatting;
    if (isBowling) {
        OnInputReceived(DEFAULT_TYPE);
        // Must follow the call above, which has just set the flag as a press by the player would.
        AllAnalyticsManager::analyticsOnSelectedBowlingInput = false;
    }
    mainContainer->SetActive(isBowling);
}

}  // namespace brix
