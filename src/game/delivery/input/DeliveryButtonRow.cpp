/*
 * Passes a button press on in two steps: it redraws the whole row for the current bowler kind,
 * then sends the index as an event, from which the swipe pad takes its delivery type.
 */
#include "game/delivery/input/DeliveryButtonRow.h"

#include "engine/scene/GameObject.h"
#include "game/delivery/input/BowlingDeliveryTypeTemplate.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/StringExtensions.h"

namespace brix {

void DeliveryButtonRow::OnStart() {
    mainContainer->SetActive(false);
}

void DeliveryButtonRow::OnInputReceived(const std::string& inType) {
    UpdateButton(StringExtensions::ToInt(inType), GlobalVariables::GlobalBowlerType);
    HalvEventHandler::TriggerEvent(EventID::EVENT_UPDATE_BOWLING_DELIVERY_KEY, inType);
}

void DeliveryButtonRow::UpdateButton(int type, int index) {
    int position = 0;
    // A button's place in the list is its index, so the list must keep the order of the delivery
    // types. An index outside it leaves all buttons drawn as not chosen.
    for (const auto& button : bowlingDeliveryTypeTemplates) button->UpdateTemplate(position++ == type, index);
}

}  // namespace brix
