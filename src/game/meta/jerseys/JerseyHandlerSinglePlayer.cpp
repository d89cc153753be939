/*
 * Runs the base update, then asks for the jersey collection and, in the callback, puts the jersey
 * of singleplayerJerseyId on the batting outfits and the default opponent jersey on the others.
 */
#include "game/meta/jerseys/JerseyHandlerSinglePlayer.h"

#include "game/meta/jerseys/JerseyCollectionManager.h"

namespace brix {

void JerseyHandlerSinglePlayer::UpdateJersey() {
    JerseyHandlerBase::UpdateJersey();
    const auto dress = [this](JerseyCollection& collection) {
        for (const auto& outfit : BattingOutfits()) outfit.Wear(collection.GetJerseyDataById(singleplayerJerseyId));
        for (const auto& outfit : nonBatsmanOutfits) outfit.Wear(collection.GetDefaultSinglePlayerOpponentJersey());
    };
    JerseyCollectionManager::GetJerseyCollection({this, dress});
}

}  // namespace brix
