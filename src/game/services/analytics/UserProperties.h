#pragma once

#include "game/frame/storage/PlayerPrefKeys.h"

namespace brix {

/// The lifetime match and trophy counters. They live in the preferences alone, so they need no loading and cannot be
/// counted up from a stale copy.
class UserProperties {
public:
    UserProperties() = delete;

    static void UpdateTotalMatchesStarted() { Add(PlayerPrefKeys::TotalMatchesStarted); }
    static void UpdateMatchCount(bool won) {
        Add(won ? PlayerPrefKeys::TotalMatchesWon : PlayerPrefKeys::TotalMatchesLost);
    }
    /// Also counts the match for this run.
    static void UpdateTotalMultiplayerMatchesStarted();
    static void UpdateMultiplayerMatchCount(bool won) {
        Add(won ? PlayerPrefKeys::TotalMultiplayerMatchesWon : PlayerPrefKeys::TotalMultiplayerMatchesLost);
    }
    static void UpdateTotalTrophies(int trophies) { Add(PlayerPrefKeys::TotalTrophies, trophies); }

    static int pTotalMatchesStarted() { return Get(PlayerPrefKeys::TotalMatchesStarted); }
    static int pTotalMatchesWon() { return Get(PlayerPrefKeys::TotalMatchesWon); }
    static int pTotalMatchesLost() { return Get(PlayerPrefKeys::TotalMatchesLost); }
    static int pTotalMultiplayerMatchesStarted() { return Get(PlayerPrefKeys::TotalMultiplayerMatchesStarted); }
    static int pTotalMultiplayerMatchesWon() { return Get(PlayerPrefKeys::TotalMultiplayerMatchesWon); }
    static int pTotalMultiplayerMatchesLost() { return Get(PlayerPrefKeys::TotalMultiplayerMatchesLost); }
    static int pTotalTrophies() { return Get(PlayerPrefKeys::TotalTrophies); }

    static void Add(PlayerPrefKeys counter, int amount = 1);

private:
    static int Get(PlayerPrefKeys counter);
};

}  // namespace brix
