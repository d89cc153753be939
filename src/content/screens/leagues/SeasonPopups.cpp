/*
 * Builds the popups that announce the turns of leagues and seasons, and the one that shows a
 * league's gift. Most go through the same steps: AddAnnouncement lays out canvas, title, message
 * and button, AddSeasonPopup adds the component and ties the button to it, and the builder then
 * fills in a prize or a banner with its sprites. The builders for whole screens are registered
 * under their Screen ids, while the gift popup is built straight into its parent.
 */
#include "content/screens/leagues/SeasonPopups.h"

#include "content/screens/ScreenCatalogue.h"
#include "content/screens/leagues/LeagueArt.h"
#include "content/screens/leagues/LeagueWidgets.h"
#include "content/theme/Kit.h"
#include "game/frame/screens/CanvasSortingOverride.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/CountdownToSeason.h"
#include "game/meta/leagues/popups/LeaderboardRewardPopUp.h"
#include "game/meta/leagues/popups/LeagueEnded.h"
#include "game/meta/leagues/popups/LeaguePromotionRewardUI.h"
#include "game/meta/leagues/popups/NewLeagueStarted.h"
#include "game/meta/leagues/popups/NewSeasonStarted.h"
#include "game/meta/leagues/popups/SeasonEnded.h"

namespace brix {

using namespace ui;

namespace {

constexpr Vector2 kSize{1180, 850};
constexpr Place kPicture = Top(0, 10, 900, 430);
// Counted from the bottom of the body: the message spans 150 to 270 and the button 10 to 130,
// which leaves 20 between them.
constexpr Place kMessage = BottomStrip(150, 120, 40);
constexpr Place kButton = Bottom(0, 10, 420, 120);

// A short-lived bundle for the builder that asked for it. The button is a reference into the
// scene, so it must not be kept longer than the popup's objects.
struct Announcement {
    Popup popup;
    Button& button;
};

/// A title, room for a picture, a line or two, and one button.
Announcement AddAnnouncement(GameObject& root, std::string title, std::string message, std::string action,
                             Closable closable = Closable::No) {
    MakeCanvas(root, static_cast<int>(CanvasSortingOrder::Popup));
    // Where a builder passes an empty title, the label stays blank until the component that is
    // given it writes one.
    const Popup popup = AddPopup(root, std::move(title), kSize, closable);
    // Some of the titles are long.
    RectTransform::Of(*popup.title.gameObject->Parent()).sizeDelta.x = 900;
    AddLabel(popup.body, kMessage, std::move(message));
    return {popup, AddButton(popup.body, kButton, std::move(action))};
}

// T needs a headertext field and a CloseButton method. The button's click goes to CloseButton, so
// a popup that must do something else on its button has to be wired by hand, as
// AddLeagueRewardPopup does.
template <class T>
T& AddSeasonPopup(GameObject& root, const Announcement& announcement) {
    auto& screen = root.Add<T>();
    screen.headertext = announcement.popup.title;
    announcement.button.onClick.Add(&screen, &T::CloseButton);
    return screen;
}

// Rays, glow and prize are added from back to front, each smaller than the one before: 520, 480,
// 360. The prize has no sprite yet; the caller hands the returned image to its component.
Image& AddPrize(const Announcement& announcement) {
    GameObject& stage = AddNode(announcement.popup.body, "Prize", kPicture);
    AddRays(stage, Sized(520, 520));
    AddPicture(stage, Sized(480, 480), "fx/glow", kWhite.WithAlpha(0.35F));
    Image& prize = AddPicture(stage, Sized(360, 360), "");
    PopIn(prize, 0.2F);
    return prize;
}

void BuildPromotionReward(GameObject& root) {
    const auto layout =
        AddAnnouncement(root, "Your Reward",
                        "You have won a <color=yellow>new jersey</color>!\nYour team wears it from now on.", "Claim");
    auto& screen = AddSeasonPopup<LeaguePromotionRewardUI>(root, layout);
    screen.leagueImageHolder = AddPrize(layout);
    // This collection is looked up by jersey, unlike the other popups' rewards, which are listed
    // by league.
    screen.seasonPromotionalRewardCollection = LeagueArt::PromotionalRewards();
}

void BuildSeasonEnded(GameObject& root) {
    const auto layout =
        AddAnnouncement(root, "", "That is stumps on the season. Thanks for playing!\nEveryone starts afresh.", "Next");
    auto& screen = AddSeasonPopup<SeasonEnded>(root, layout);
    screen.seasonCreativePanelImg = AddSeasonBanner(layout.popup.body, kPicture);
    screen.seasonSpriteCollection = LeagueArt::SeasonCreatives();
}

void BuildNewSeason(GameObject& root) {
    const auto layout = AddAnnouncement(
        root, "", "Four weeks, four leagues.\nWin <color=yellow>trophies</color> to climb them and earn new jerseys.",
        "Continue");
    auto& screen = AddSeasonPopup<NewSeasonStarted>(root, layout);
    screen.seasonCreativePanelImg = AddSeasonBanner(layout.popup.body, kPicture);
    screen.seasonSpriteCollection = LeagueArt::SeasonCreatives();
    // The banner ends 440 below the body's top and the clock starts at 390, so it lies across the
    // banner's lower edge and must be added after it.
    Image& clock = AddBox(layout.popup.body, Top(0, 390, 440, 66), BoxOf(Surface::Well));
    screen.timerText = AddCountdown(clock, Fill(), kStrong);
}

void BuildNewLeague(GameObject& root) {
    const auto layout = AddAnnouncement(
        root, "New League Started",
        "A new week, a new race.\nCollect <color=yellow>trophies</color> before it ends to win the reward.",
        "Continue");
    auto& screen = AddSeasonPopup<NewLeagueStarted>(root, layout);
    screen.leagueImageHolder = AddPrize(layout);
    screen.leagueRewardHolder = LeagueArt::LeagueRewards();
}

void BuildLeagueEnded(GameObject& root) {
    const auto layout = AddAnnouncement(root, "", "The week is over and the promotions are decided.", "Next");
    auto& screen = AddSeasonPopup<LeagueEnded>(root, layout);
    screen.rewardImage = AddPrize(layout);
    screen.leagueRewardHolder = LeagueArt::LeagueRewards();
}

// Built without AddAnnouncement, as it has neither message nor action button: the timer fills the
// body, and the close button is wired here instead.
void BuildCountdownToSeason(GameObject& root) {
    MakeCanvas(root, static_cast<int>(CanvasSortingOrder::Popup));
    const Popup popup = AddPopup(root, "Next Season", {900, 380});
    auto& screen = root.Add<CountdownToSeason>();
    screen.minuteTimer = AddLabel(popup.body, Fill(), "", kScore);
    popup.close->onClick.Add(&screen, &CountdownToSeason::CloseButton);
}

}  // namespace

void RegisterSeasonPopups() {
    RegisterScreen(Screen::LeaguePromotionReward, BuildPromotionReward);
    RegisterScreen(Screen::SeasonEnded, BuildSeasonEnded);
    RegisterScreen(Screen::NewSeasonStarted, BuildNewSeason);
    RegisterScreen(Screen::NewLeagueStarted, BuildNewLeague);
    RegisterScreen(Screen::LeagueEnded, BuildLeagueEnded);
    RegisterScreen(Screen::CountdownToSeasonTimer, BuildCountdownToSeason);
}

// Lives inside the screen that asks for it and is not in the catalogue, so its owner has to show
// it.
LeaderboardRewardPopUp& AddLeagueRewardPopup(Node parent) {
    GameObject& root = Hidden(AddNode(parent, "RewardPopup"));
    const auto layout = AddAnnouncement(
        root, "",
        "Every promotion wins a <color=yellow>new jersey</color>,\nand so does a top-ten finish in the season.", "OK",
        Closable::Yes);
    // Not made with AddSeasonPopup, because this component has two ways out: the cross calls
    // ClosePanel and the button calls CollectReward.
    auto& popup = root.Add<LeaderboardRewardPopUp>();
    popup.headerText = layout.popup.title;
    popup.rewardsImage = AddPrize(layout);
    for (int league = 0; league < SeasonInfo::kWeeksPerSeason; ++league) {
        // Stored by plain index, so league 0 is entry 0 here, while LeagueRewards files it under
        // 1.
        popup.rewardSprites.push_back(LeagueArt::Chest(league));
    }
    popup.closeButton = layout.popup.close->gameObject;
    layout.popup.close->onClick.Add(&popup, &LeaderboardRewardPopUp::ClosePanel);
    layout.button.onClick.Add(&popup, &LeaderboardRewardPopUp::CollectReward);
    return popup;
}

}  // namespace brix
