/*
 * Sets up a headless game for the screen tests and gives them steps to drive it. The constructor
 * registers match scenes without players and blank menus, taps through the opening screens, and
 * only then starts recording events in raised, which Count reads. StartLevel and Bowl move the
 * match on by raising events and letting time pass, while Texts and TextOf read what is visible.
 * The destructor turns leftover engine errors into test failures.
 */
#include "MatchScreensTest.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "content/match/MatchCameras.h"
#include "content/screens/ScreenCatalogue.h"
#include "content/screens/loading/TransitionOverlays.h"
#include "engine/core/Diagnostics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasQuery.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/GameCycleManagerMultiplayer.h"
#include "game/match/cycle/GameCycleManagerSinglePlayer.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/meta/economy/StoreManager.h"

namespace brix {
namespace {

// The camera builder is a template argument, so each instance is a plain function without
// captures, ready to be registered as a scene.
template <class Cycle, auto AddCamera>
void BuildEmptyMatch() {
    GameObject& rules = GameObject::Create("Rules");
    rules.Add<Cycle>();
    rules.Add<ScoreTracker>();
    rules.Add<GameOverTracker>();
    AddCamera();
}

}  // namespace

MatchScreensTest::MatchScreensTest() {
    Scenes::Register(kCricketSimScene, &BuildEmptyMatch<GameCycleManagerSinglePlayer, AddCareerCamera>);
    Scenes::Register(kMultiplayerMatchScene, [] {
        BuildEmptyMatch<GameCycleManagerMultiplayer, AddTwoPlayerCamera>();
        AddBallTransition();
    });
    Scenes::Register(kOnboardingScene, [] {});
    for (const Screen menu : {Screen::Home, Screen::DashboardUi}) RegisterScreen(menu, [] {});
    for (const char* button : {"Skip", "Accept"}) {
        game.Run(std::string("until text ") + button);
        game.Wait(0.5);
        game.Tap(button);
    }
    // Start-up must be over before the observer is added, or its events would be counted too.
    game.Wait(8);
    HalvEventHandler::Observers().Add(this, [this](EventID id, const Payload&) { raised.push_back(id); });
}

MatchScreensTest::~MatchScreensTest() {
    // Members go in reverse order, raised before game, so the observer must be gone before an
    // event during shutdown could write to a dead vector.
    HalvEventHandler::Observers().RemoveOwnedBy(*this);
    for (const std::string& error : Diagnostics::TakeErrors()) ADD_FAILURE() << "engine error: " << error;
}

void MatchScreensTest::OpenMenu(const char* scene) {
    if (!Scenes::IsLoaded(scene)) Scenes::Load(scene);
    game.Wait(1);
    // The menus here are blank, so the loading screen is taken down by hand.
    LoadingScreenUi::Instance->DisableLoadingScreen();
}

void MatchScreensTest::StartLevel(int levelIndex) {
    OpenMenu(kMainMenuScene);
    // Set before the scene loads, so the match starts with the chosen level as the newest one
    // unlocked.
    GlobalVariables::CurrentSelectedLevelIndex = GlobalVariables::HighestUnlockedLevelIndex = levelIndex;
    Scenes::Load(kCricketSimScene);
    game.Wait(4.5);
}

void MatchScreensTest::Bowl(std::initializer_list<int> outcomes) {
    for (const int outcome : outcomes) {
        HalvEventHandler::TriggerEvent(EventID::EVENT_OUTCOME_UPDATE, PayloadTable{{"Outcome", outcome}});
        // Each ball takes 1.5 seconds in all, which tests that measure a countdown have to allow
        // for.
        game.Wait(1);
        HalvEventHandler::TriggerEvent(EventID::EVENT_END_OF_DELIVERY);
        game.Wait(0.5);
    }
}

Screen MatchScreensTest::Current() {
    return ScreenManager::Instance->GetCurrentScreen();
}

bool MatchScreensTest::Reaches(Screen screen, double seconds) {
    const bool reached = game.WaitUntil([screen] { return Current() == screen; }, seconds);
    // The answer is already fixed; the extra tenth of a second, spent even after a timeout, lets a
    // new screen settle before its texts are read.
    game.Wait(0.1);
    return reached;
}

std::vector<std::string> MatchScreensTest::Texts() {
    std::vector<std::string> texts;
    for (const auto& node : VisibleNodes()) texts.push_back(node.text);
    return texts;
}

std::string MatchScreensTest::TextOf(const std::string& name) {
    for (const auto& node : VisibleNodes()) {
        if (node.name == name) return node.text;
    }
    // Empty stands both for no visible node of that name and for one without text; with several of
    // the name, the first wins.
    return {};
}

int MatchScreensTest::Count(EventID id) const {
    return static_cast<int>(std::ranges::count(raised, id));
}

int MatchScreensTest::Coins() {
    return StoreManager::GetBalance(StoreManager::COINS_ITEM_ID);
}

std::string MatchScreensTest::Analytics() const {
    std::ifstream file(dataFolder.Path() + "/analytics.jsonl");
    // A file that cannot be opened gives an empty string, because the stream is then at its end at
    // once.
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace brix
