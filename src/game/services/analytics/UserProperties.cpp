/*
 * Each update reads a counter from the preferences, adds to it and writes it back; starting a
 * two-player match also raises the per-run count that its match ids are built from.
 */
#include "game/services/analytics/UserProperties.h"

#include "game/frame/state/GlobalVariables.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/Plausible.h"

namespace brix {

void UserProperties::UpdateTotalMultiplayerMatchesStarted() {
    Add(PlayerPrefKeys::TotalMultiplayerMatchesStarted);
    ++GlobalVariables::MatchCountMultiplayerThisSession;
}

void UserProperties::Add(PlayerPrefKeys counter, int amount) {
    PlayerPrefWrapper::SetPlayerPrefsInt(counter, Get(counter) + amount);
}

int UserProperties::Get(PlayerPrefKeys counter) {
    return Plausible(PlayerPrefWrapper::GetPlayerPrefsInt(counter));
}

}  // namespace brix
