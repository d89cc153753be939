/*
 * Places one HUD marker on each occupied field slot and hides the markers left over. The field is
 * read again at the start of an innings and whenever both sides are ready for a delivery.
 */
#include "game/match/hud/MiniFieldSetupUi.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/batting/fielding/FielderManager.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void MiniFieldSetupUi::OnEnable() {
    Listen(this, EventID::EVENT_INNINGS_START, &MiniFieldSetupUi::Refresh);
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &MiniFieldSetupUi::Refresh);
}

void MiniFieldSetupUi::OnStart() {
    // Stands in until a FielderManager exists; Refresh prefers the manager's field.
    currentFieldPositions = FieldPositionData::ForCurrentInnings();
    Refresh();
}

void MiniFieldSetupUi::Refresh() {
    if (FielderManager::Instance) currentFieldPositions = FielderManager::Instance->fieldPositions;
    int slot = 0;
    // `slot` carries on between markers, so no position is used twice. With slots 0 and 3
    // occupied, the first marker goes to {-20, 53}, the second to {40, 25} and the rest are
    // hidden.
    for (const auto& marker : fielders) {
        while (slot < kFieldSlotCount && currentFieldPositions[slot] == 0) ++slot;
        marker->gameObject->SetActive(slot < kFieldSlotCount);
        if (slot < kFieldSlotCount) marker->SetAnchoredPosition(uiPositions[slot++]);
    }
}

}  // namespace brix
