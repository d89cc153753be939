#pragma once

#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "playtest/Observations.h"
#include "playtest/Playtest.h"

namespace brix {

/// Leaves in `dataDir` the saved game of a player who has never signed in, and has just won the level that opens
/// two-player matches. It starts the game to write it, so no other may be running in this process.
inline void SaveGameWithMultiplayerOpen(const std::string& dataDir, double wallClock = 0) {
    using enum PlayerPrefKeys;
    Playtest game({.dataDir = dataDir, .offline = true, .startClock = wallClock});
    if (!game.WaitUntil([] { return observe::ShowsText("Accept"); }, 60)) throw std::runtime_error("no first start");

    for (const auto flag : {IsAgreedOnTermsAndCondn, OnboardingStatus, IsRewarded, IsRewardCollected}) {
        PlayerPrefWrapper::SetPlayerPrefsBool(flag, true);
    }
    PlayerDataManager2& data = *PlayerDataManager2::Instance();
    for (int level = 0; level < HalvaneConfig::MULTIPLAYER_UNLOCK_LEVEL; ++level) {
        data.playerData.levelStats[level].UpdateObjectiveStatus(1);
    }
    data.SaveLevelProgressionData();
}

}  // namespace brix
