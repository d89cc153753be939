/*
 * Fills both texts of each row from the cached statistics, pairing row i with kFigures[i]. Closing
 * goes through the ScreenManager, and being disabled destroys the object, so the list cannot be
 * hidden and shown again.
 */
#include "game/meta/dashboard/PlayerStatsVisual.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/screens/ScreenManager.h"

namespace brix {

void PlayerStatsVisual::SetData() {
    const StatsCounters& stats = HalvServerDataCache::Insatnce->GetResponsePlayerStats();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].career->text = stats.*kFigures[i].career;
        rows[i].season->text = stats.*kFigures[i].season;
    }
}

void PlayerStatsVisual::CloseThis() {
    ScreenManager::Instance->CloseScreenOf(*gameObject);
}

void PlayerStatsVisual::OnDisable() {
    gameObject->Destroy();
}

}  // namespace brix
