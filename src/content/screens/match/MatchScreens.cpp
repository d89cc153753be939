/*
 * Ties each screen of the match to the function that builds it, so that the catalogue can be asked
 * for a screen by its `Screen` value. Registering passes on a pointer and builds nothing here. The
 * two HUDs are also given a name, which the other screens go without.
 */
#include "content/screens/match/MatchScreens.h"

#include "content/screens/ScreenCatalogue.h"

namespace brix {

void RegisterMatchScreens() {
    // The batting components find their sticks by these two names.
    RegisterScreen(Screen::SinglePlayerHUD, &ui::BuildCareerHud, "InGameUi");
    RegisterScreen(Screen::HUD, &ui::BuildTwoPlayerHud, "InGameMultiplayerUi");
    RegisterScreen(Screen::Pause, &ui::BuildPause);
    RegisterScreen(Screen::OverChange, &ui::BuildOverChange);
    RegisterScreen(Screen::SaveWicket, &ui::BuildSaveWicket);
    RegisterScreen(Screen::WicketCutScene, &ui::BuildWicketCutscene);
    RegisterScreen(Screen::InningsChange, &ui::BuildInningsChange);
    RegisterScreen(Screen::SinglePlayerGameOver, &ui::BuildCareerResult);
    RegisterScreen(Screen::GameOver, &ui::BuildTwoPlayerResult);
    RegisterScreen(Screen::Cup, &ui::BuildCup);
    RegisterScreen(Screen::PostTossUI, &ui::BuildToss);
}

}  // namespace brix
