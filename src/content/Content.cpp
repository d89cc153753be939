/*
 * Calls the registration functions of the game's scenes and screen groups in turn. It loads
 * nothing itself: Session calls it once the engine and the network are set up, and only then loads
 * the first scene. A new scene or screen group needs a call of its own in this list.
 */
#include "content/Content.h"

#include "content/rigs/Jerseys.h"
#include "content/scenes/BowlingTutorialScene.h"
#include "content/scenes/CricketSimScene.h"
#include "content/scenes/DashboardScene.h"
#include "content/scenes/InitScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/MultiplayerMatchScene.h"
#include "content/scenes/OnboardingScene.h"
#include "content/scenes/PersistentScene.h"
#include "content/screens/account/QuestTestScreen.h"
#include "content/screens/career/CareerScreens.h"
#include "content/screens/economy/EconomyScreens.h"
#include "content/screens/fieldsetup/FieldSetupScreen.h"
#include "content/screens/leagues/LeagueScreens.h"
#include "content/screens/match/MatchScreens.h"
#include "content/screens/room/DisconnectionScreen.h"
#include "content/screens/settings/SettingsScreens.h"
#include "content/screens/tutorial/MultiplayerTutorialScreen.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/match/hub/HubFactories.h"

namespace brix {

// The settings are a local of Session's constructor, so no registration may keep a reference to
// them for later scenes.
void RegisterContent(const NetworkAssetManager& settings) {
    hub::HubFactories::Register();
    RegisterInitScene(settings);
    RegisterPersistentScene();
    RegisterMainMenuScene();
    RegisterCareerScreens();
    RegisterEconomyScreens();
    RegisterSettingsScreens();
    RegisterDashboardScene();
    Jerseys::RegisterCollections();
    RegisterCricketSimScene();
    RegisterOnboardingScene();
    RegisterMultiplayerMatchScene();
    RegisterBowlingTutorialScene();
    RegisterMatchScreens();
    RegisterDisconnectionScreen();
    RegisterLeagueScreens();
    RegisterFieldSetupScreen();
    RegisterMultiplayerTutorialScreen();
    // This screen is registered only with the debug setting on, so other code cannot count on it.
    if (settings.projectSettingAssets.ENABLE_DEBUG_DEFINE) RegisterQuestTestScreen();
}

}  // namespace brix
