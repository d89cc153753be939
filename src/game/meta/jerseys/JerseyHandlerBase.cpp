/*
 * Only looks up the player's jersey id; dressing the outfits is left to overrides.
 */
#include "game/meta/jerseys/JerseyHandlerBase.h"

#include "game/backend/model/HalvServerDataCache.h"

namespace brix {

void JerseyHandlerBase::UpdateJersey() {
    playerJerseyId = HalvServerDataCache::Insatnce->GetInventory().GetSelectedJerseyId();
}

}  // namespace brix
