#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <iterator>

#include "game/frame/screens/Screen.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix::monkey {

/// How much has been done to the game.
struct Tally {
    std::int64_t touches = 0;
    std::int64_t starts = 0;
    std::int64_t pauses = 0;
    std::int64_t networkSwitches = 0;
    std::int64_t clockJumps = 0;
    std::int64_t waysOut = 0;
    std::int64_t twoPlayerMatches = 0;
    double gameSeconds = 0;
    std::bitset<std::size(kScreenNames)> screensSeen;

    void Add(const Tally& other) {
        touches += other.touches;
        starts += other.starts;
        pauses += other.pauses;
        networkSwitches += other.networkSwitches;
        clockJumps += other.clockJumps;
        waysOut += other.waysOut;
        twoPlayerMatches += other.twoPlayerMatches;
        gameSeconds += other.gameSeconds;
        screensSeen |= other.screensSeen;
    }
};

/// What the player owned when he was last seen.
struct Belongings {
    bool isKnown = false;
    int coins = 0;
    bool hasHadWelcomePack = false;
    std::array<int, GlobalVariables::TotalLevelsInGame> stars{};
};

/// All that passes from one start of the game to the next, apart from the data folder. It lies in shared memory.
struct Ledger {
    Tally tally;
    Belongings belongings;
    /// Unix seconds. A fixed date, so that a seed meets the same seasons and quests on any day.
    double wallClock = 1'800'000'000;
};

}  // namespace brix::monkey
