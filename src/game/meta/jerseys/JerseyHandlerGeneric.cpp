/*
 * Picks a jersey id, from the player's inventory or from the match-making info, and puts it on
 * both the figure and its guards.
 */
#include "game/meta/jerseys/JerseyHandlerGeneric.h"

#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/util/StringExtensions.h"

namespace brix {

void JerseyHandlerGeneric::OnStart() {
    // With None nothing is worn at the start, and UpdateOpponentJersey can still be called later.
    if (jersyStartCallType == JersyStartCallType::Player) {
        Wear(HalvServerDataCache::Insatnce->GetInventory().GetSelectedJerseyId());
    } else if (jersyStartCallType == JersyStartCallType::Opponent) {
        UpdateOpponentJersey();
    }
}

void JerseyHandlerGeneric::UpdateOpponentJersey() {
    Wear(StringExtensions::ToInt(HalvServerDataCache::Insatnce->GetMatchMakingInfo().opponentJerseyId));
}

void JerseyHandlerGeneric::Wear(int jerseyId) {
    batsmanOutfit.Wear(jerseyId);
    batsmanGuardsOutfit.Wear(jerseyId);
}

}  // namespace brix
