/*
 * Holds the few operations on the shared state that need logic: changing the mode, recognising the
 * bowling tutorial and finding a jersey's season.
 */
#include "game/frame/state/GlobalVariables.h"

#include <algorithm>
#include <map>
#include <vector>

namespace brix {
namespace {

const std::map<int, std::vector<int>> seasonJerseyDict = {
    {0, {0, 1, 2, 3, 4, 5}},   {1, {6, 7, 8, 9, 10}},     {2, {11, 12, 13, 14, 15}},
    {3, {16, 17, 18, 19, 20}}, {4, {21, 22, 23, 24, 25}},
};

}  // namespace

void GlobalVariables::SetGameMode(GameMode gameMode) {
    CURRENT_GAME_MODE = gameMode;
    // Other modes leave the flag as it was, so a value from an earlier single-player match remains
    // until `SetIsLocalPlayerBatting` changes it.
    if (gameMode == GameMode::SinglePlayer) IsLocalPlayerBatting = true;
}

bool GlobalVariables::IsPlayingBowlingTutorial() {
    return GetIsSinglePlayer() && CurrentSelectedLevelIndex == kBowlingTutorialLevelIndex;
}

int GlobalVariables::GetSeasonFromJerseyId(int jerseyId) {
    for (const auto& [season, jerseys] : seasonJerseyDict) {
        // Jersey 12, for example, is found in the third list and gives season 2.
        if (std::ranges::count(jerseys, jerseyId) > 0) return season;
    }
    return -1;
}

}  // namespace brix
