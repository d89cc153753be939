/*
 * Builds a tester's panel with two tabs, one of game shortcuts and one of backend requests. The
 * root object carries the canvas and the options component, while the panel beneath it starts
 * hidden. The game page is built at once; the backend page is filled on the first tab selection
 * and then kept. Shortcuts call the options component or small test components, and requests
 * report back through one shared outcome event that rewrites a label.
 */
#include "content/screens/debug/DebugPanel.h"

#include "content/theme/Controls.h"
#include "content/theme/Tabs.h"
#include "engine/scene/Template.h"
#include "game/backend/harness/TestingDone.h"
#include "game/backend/harness/TestingServer.h"
#include "game/frame/debug/DebugOptions.h"
#include "game/frame/screens/ButtonCooldown.h"
#include "game/frame/screens/CoinPoolTest.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/meta/economy/GenericAnimation.h"
#include "game/services/ads/GenericAdManager2.h"
#include "game/services/notifications/UINotificationTest.h"

namespace brix {
namespace {

using namespace ui;

/// Over every screen and prompt, but under the video that its buttons start.
constexpr int kAboveScreens = 8;
// Counted in bytes, as std::string does. A shorter or empty line is shown whole.
constexpr std::size_t kLongestOutcome = 300;

// The grid shows these in array order, and a new pair is enough for a new button. An action has to
// be a member without parameters that returns nothing; others are wired by hand in AddGamePage.
constexpr std::pair<const char*, void (DebugOptions::*)()> kActions[] = {
    {"Gain energy", &DebugOptions::GainEnergy},
    {"Lose energy", &DebugOptions::LooseEnergy},
    {"Unlock all levels", &DebugOptions::UnlockAllLevels},
    {"Next delivery", &DebugOptions::TriggerBothReadyDelivery},
    {"Interstitial ad", &DebugOptions::ShowInterstitialAd},
    {"Rewarded ad", &DebugOptions::ShowRewardedAd},
    {"Mute sounds", &DebugOptions::toggleSoundFxMute},
};

constexpr std::pair<const char*, void (*)()> kAccountAndChestRequests[] = {
    {"RequestDataMigration", &TestingDone::RequestDataMigration},
    {"RequestChestSlot", &TestingDone::RequestChestSlot},
    {"RequestChestOpenTimer", &TestingDone::RequestChestOpenTimer},
    {"RequestChestOpen", &TestingDone::RequestChestOpen},
    {"RequestChestReward", &TestingDone::RequestChestReward},
    {"RequestSpecialChestOpen", &TestingDone::RequestSpecialChestOpen},
};

// Three columns take 3 * 420 + 2 * 24 = 1308 of the page's 1340 units. The thirteen buttons fill
// five rows, 5 * 100 + 4 * 24 = 596 high, and 616 are free above the key list. Two more buttons
// fit; a sixth row doesn't.
void AddGamePage(GameObject& page, DebugOptions& options) {
    Text& keys = AddLabel(page, BottomStrip(0, 50),
                          "D close    S save    1 coins    2 game over    3 energy    Backspace delete", kCaption);
    LayoutGroup& grid = AddGrid(page, Fill(0, 0, 0, 60), 3, 24);
    const auto addButton = [&grid](const char* label, ButtonKind kind = ButtonKind::Secondary) -> Button& {
        return AddButton(grid, Sized(420, 100), label, kind);
    };
    for (const auto& [label, action] : kActions) addButton(label).onClick.Add(&options, action);

    Button& outcome = addButton("Random outcome");
    // GenerateRandomOutcome returns a routine that has to be started, so it needs a lambda and
    // can't stand in kActions.
    outcome.onClick.Add(&options, [&options] { options.StartRoutine(options.GenerateRandomOutcome()); });
    outcome.gameObject->Add<ButtonCooldown>();

    addButton("Test video").onClick.Add(&page.Add<UiTestRewardAds>(), &UiTestRewardAds::OnClickRewardAds);

    Button& coins = addButton("Fly coins");
    auto& flight = coins.gameObject->Add<CoinPoolTest>();
    // ButtonClicked wants an object, so the lambda passes the one of the key list at the bottom of
    // the page. It copies that handle and doesn't refer to the local name keys.
    coins.onClick.Add(&flight, [&flight, to = keys.gameObject] { flight.ButtonClicked(to); });

    Button& stars = addButton("Fly stars");
    auto& starFlight = stars.gameObject->Add<StarAnimationTest>();
    stars.onClick.Add(&starFlight, [&starFlight, to = keys.gameObject] { starFlight.ButtonClicked(to); });

    // On an object of its own, which it takes out of the scene.
    auto& notifications = GameObject::Create("NotificationTest").Add<UINotificationTest>();
    Button& hurry = addButton("Notification OFF");
    // The component gets the button's own label, so it can change the caption that the button
    // starts with.
    notifications.label = LabelOf(hurry);
    hurry.onClick.Add(&notifications, &UINotificationTest::OnButtonClick);

    addButton("Delete progress", ButtonKind::Danger).onClick.Add(&options, &DebugOptions::DeleteProgress);
}

void AddBackendPage(GameObject& page) {
    Text& outcome = Named("Outcome", AddLabel(page, BottomStrip(0, 130), "Tap a request.", kCaption.Verbatim()));
    // The event is shared by all requests, so the label shows only the latest outcome, whichever
    // row caused it.
    TestingDone::OnOutcome.Add(&outcome,
                               [&outcome](const std::string& line) { outcome.text = line.substr(0, kLongestOutcome); });

    ScrollView& list = AddScrollList(page, Fill(0, 0, 0, 140));
    const auto addRequest = [&list](std::string_view name, Action<> send) {
        Image& row = Named(std::string(name), AddListRow(list.content, 70));
        AddLabel(row, Fill(24, 0, 24, 0), std::string(name), kStrong.Left());
        MakeButton(row).onClick.Add(std::move(send));
    };
    // First, as it signs in the test account, without which a player who has none gets only refusals.
    addRequest("RequestCheckAccountExist", &TestingDone::RequestCheckAccountExist);
    // The view is captured by value but the characters are not copied, so the names behind
    // OperationNames have to live as long as the rows do.
    for (const std::string_view name : TestingServer::OperationNames())
        addRequest(name, Unowned([name] { TestingServer::Run(name); }));
    for (const auto& [name, send] : kAccountAndChestRequests) addRequest(name, send);
}

}  // namespace

void AddDebugPanel() {
    if (!ProjectSetting::enableDebugDefine) return;
    GameObject& root = GameObject::Create("DebugOptions");
    MakeCanvas(root, kAboveScreens);
    // The component sits on the root, not on the panel it controls, so hiding the panel doesn't
    // switch off the component along with it.
    auto& options = root.Add<DebugOptions>();
    Image& panel = Hidden(AddPanel(root, Sized(1420, 860)));
    options.debugOptionsPanel = panel.gameObject;

    GameObject& game = AddNode(panel, "GamePage", Fill(40, 160, 40, 24));
    GameObject& backend = Hidden(AddNode(panel, "BackendPage", Fill(40, 160, 40, 24)));
    AddGamePage(game, options);
    // Runs for either tab. The child count works as the flag for a page not built yet: the first
    // selection fills it, and later ones find children and only switch the two pages.
    AddTabs(panel, Top(0, 30, 800, 100), {"Game", "Backend"}).onSelected.Add(&options, [&game, &backend](int tab) {
        // The requests can be listed only once the backend's managers are there.
        if (backend.ChildCount() == 0) {
            // Needs a name to stay alive until the end of the block; an unnamed temporary would be
            // gone before the page is built.
            const BuildScope building;
            AddBackendPage(backend);
        }
        game.SetActive(tab == 0);
        backend.SetActive(tab == 1);
    });
}

}  // namespace brix
