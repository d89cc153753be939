/*
 * Ties the league screens' builders to their Screen ids; it has to run before one of those screens
 * can be opened through the catalogue.
 */
#include "content/screens/leagues/LeagueScreens.h"

#include "content/screens/ScreenCatalogue.h"
#include "content/screens/leagues/LeaderboardScreen.h"
#include "content/screens/leagues/SeasonPopups.h"
#include "content/screens/leagues/Top10Screen.h"

namespace brix {

void RegisterLeagueScreens() {
    RegisterScreen(Screen::LeaderBoard, BuildLeaderboardScreen);
    RegisterScreen(Screen::LeaderboardTop10, BuildTop10Screen);
    RegisterSeasonPopups();
}

}  // namespace brix
