/*
 * Numbers the application's starts in the preferences and names each foreground period by device
 * id and start time. Minimising marks the tracker as in the background and reports a pause; the
 * next maximising makes a new id and reports the resume.
 */
#include "game/services/analytics/SessionTracker.h"

#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/Plausible.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr char kSessionNumberKey[] = "SessionNumber";

}  // namespace

void SessionTracker::OnCreate() {
    if (instance) {
        gameObject->Destroy();
    } else {
        instance = this;
        // The id is static and can outlast the component, and UpdateSessionId would keep an old
        // one.
        SessionId.clear();
        gameObject->KeepAcrossScenes();
        ListenUntilDestroyed(this, EventID::GAME_MINIMISED, &SessionTracker::Callback_Game_Minimised);
        ListenUntilDestroyed(this, EventID::GAME_MAXIMISED, &SessionTracker::Callback_Game_Maximised);
    }
    // Only creation in the init scene counts as a start: a stored 4 becomes session 5.
    if (Scenes::Active().name != kInitScene) return;
    SessionNumber = Plausible(PlayerPrefWrapper::GetPlayerPrefsInt(kSessionNumberKey)) + 1;
    PlayerPrefWrapper::SetPlayerPrefsInt(kSessionNumberKey, SessionNumber);
    UpdateSessionId();
}

void SessionTracker::UpdateSessionId() {
    if (!SessionId.empty()) return;
    SessionStartTime = HalvaneUtils::GetEpochTime();
    SessionId = Device::Current().uniqueId + "_" + std::to_string(SessionStartTime);
}

// Two timers report the same pause and the same resume; only the first of each counts.
void SessionTracker::Callback_Game_Minimised() {
    if (!std::exchange(isInBackground, true)) AllAnalyticsManager::SessionTrackerApplicationPause(true);
}

void SessionTracker::Callback_Game_Maximised() {
    if (!std::exchange(isInBackground, false)) return;
    // The old id must go first, or UpdateSessionId returns early. The resume is reported last, so
    // its events carry the new id.
    SessionId.clear();
    UpdateSessionId();
    AllAnalyticsManager::SessionTrackerApplicationPause(false);
}

}  // namespace brix
