/*
 * Runs the update prompt: it shows its background over the dashboard, records that the prompt came
 * up once the third-party services are ready, and opens the store on a click.
 */
#include "game/backend/session/ForceUpdate.h"

#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/android/ToastManager.h"

namespace brix {

void ForceUpdate::OnEnable() {
    bg->SetActive(PlayerPlace::IsDashboard());
    Listen(this, EventID::EVENT_ON_THIRD_PARTY_INITIALIZE_COMPLETE, &ForceUpdate::OnThirdpartyInitialized);
}

void ForceUpdate::OnThirdpartyInitialized() {
    AllAnalyticsManager::RecordUpdateAvailable("trigger");
}

// Offline, the click ends in a toast, so neither the store is opened nor the "update" event
// recorded.
void ForceUpdate::UpdateClicked() {
    if (!HalvaneUtils::IsNetworkAvailable()) {
        ToastManager::ShowToastToUser(ToastMessageType::INTERNET_NOT_AVAILABLE);
        return;
    }
    Device::Current().OpenUrl(HalvaneConfig::BRIX_APP_LINK_PLAYSTORE);
    AllAnalyticsManager::RecordUpdateAvailable("update");
}

}  // namespace brix
