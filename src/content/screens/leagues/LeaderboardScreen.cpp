/*
 * Builds the full leagues screen under a given root and hands its pieces to a LeaderBoardMenu
 * component, which runs the screen afterwards. The builder lays the season panel, then the
 * scrolling standings, then one tab per league, storing each piece in the menu's fields as it
 * goes. The rows start hidden and the season's pictures start without a sprite, since no standings
 * are loaded here. Leagues count from 0 in the loops, while a tab's key counts from 1.
 */
#include "content/screens/leagues/LeaderboardScreen.h"

#include <fmt/core.h>

#include "content/screens/leagues/LeagueArt.h"
#include "content/screens/leagues/LeagueWidgets.h"
#include "content/screens/leagues/SeasonPopups.h"
#include "content/theme/Kit.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/LeaderBoardMenu.h"
#include "game/meta/leagues/popups/LeaderboardRewardPopUp.h"
#include "game/meta/leagues/rows/LeaderBoardLeagueItem.h"
#include "game/meta/leagues/rows/LeaderBoardLeagueLastItem.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"

namespace brix {

using namespace ui;

namespace {

/// Above the top bar, below popups and the tutorial.
constexpr int kSortingOrder = 1;
constexpr int kRowCount = 20;
constexpr float kRowHeight = 112;
// The pitch belongs to LeaderBoardMenu and the gap is derived from it, so a taller row narrows the
// gap and leaves the distance from row to row unchanged.
constexpr float kRowGap = LeaderBoardMenu::kRowPitch - kRowHeight;
// The anchors differ only in y, so 500 is the panel's width, but -190 is how much shorter it is
// than the page.
constexpr Place kSeasonPlace{{0.5F, 0}, {0.5F, 1}, {-670, -55}, {500, -190}};
constexpr Vector2 kTabSize{286, 176};
// Read by league index, so it needs at least SeasonInfo::kWeeksPerSeason entries.
constexpr const char* kLeagueNames[] = {"League 1", "League 2", "League 3", "Brightfield"};

LeaderBoardLeagueSpriteHolder TabLooks() {
    LeaderBoardLeagueSpriteHolder looks{BoxOf(ButtonKind::Secondary), BoxOf(ButtonKind::Quiet),
                                        PillBox(kInk.WithAlpha(0.45F)), PillBox(kInk.WithAlpha(0.6F))};
    looks.activeLeague.top = Color::Hex(0x2F6FE0);
    looks.activeLeague.bottom = Color::Hex(0x1C46B0);
    // Each league's pair, its chest and a padlock, sits at the league's index counted from 0.
    for (int league = 0; league < SeasonInfo::kWeeksPerSeason; ++league) {
        looks.giftSpriteHolder.push_back({LeagueArt::Chest(league), {"icons/padlock"}});
    }
    return looks;
}

// Sets up what both kinds of tab share; Tab can be any component with these fields. The key counts
// from 1 and also names the gift, so League1 holds Gift1.
template <class Tab>
Tab& AddTab(Image& tile, int key, Place giftPlace) {
    auto& tab = tile.gameObject->Add<Tab>();
    tab.leagueKey = key;
    tab.leagueBg = tile;
    tab.objectButton = MakeButton(tile);
    tab.giftBg = Named(fmt::format("Gift{}", key), AddBox(tile, giftPlace, {}));
    tab.gift = AddPicture(tab.giftBg, Fill(8), "");
    tab.rewardButton = MakeButton(tab.giftBg);
    // White leaves the pictures' colours as they are, so a disabled tab does not grey out by
    // itself.
    tab.objectButton->disabledTint = tab.rewardButton->disabledTint = kWhite;
    tab.leaderBoardLeagueSpriteHolder = TabLooks();
    return tab;
}

LeaderBoardLeagueItem& AddLeagueTab(Node row, int league) {
    Image& tile = Named(fmt::format("League{}", league + 1), AddBox(row, Sized(kTabSize.x, kTabSize.y), {}));
    auto& tab = AddTab<LeaderBoardLeagueItem>(tile, league + 1, TopRight(10, 12, 76, 76));
    // The tab carries two numberings: for league 0 its leagueKey is 1 and this enum value is 0.
    tab.leaderboard = static_cast<LeaderboardLeague>(league);
    tab.rewardButton->onClick.Add(&tab, &LeaderBoardLeagueItem::OnClickRewardButton);

    AddPicture(tile, TopLeft(8, 8, 84, 84), LeagueArt::Badge(league).key);
    tab.lockIconText = AddLabel(tile, Top(0, 30, 104, 40), "", kStrong.Sized(26));
    // Despite the field's name this is a pulsing green dot, a pill as wide as it is high.
    tab.lockIcon = AddBox(tile, Top(0, 16, 14, 14), PillBox(kGreen)).gameObject;
    Pulse(tab.lockIcon, 0.35F);
    AddLabel(tile, BottomStrip(40, 48, 12), kLeagueNames[league], kHeading.Sized(40));
    tab.currentLeagueTimer = AddCountdown(tile, BottomStrip(10, 34), kStrong.Sized(26));
    tab.currentLeagueTimer->inMinutes = false;
    // Later siblings are drawn over earlier ones, so this shade dims the badge, name and gift,
    // while the rim and chevron added after it stay bright.
    tab.lockedOverlay = AddBox(tile, Fill(), FlatBox(kInk.WithAlpha(0.45F), 28)).gameObject;

    BoxStyle rim = FlatBox(kYellow.WithAlpha(0), 28);
    rim.borderWidth = 5;
    rim.borderColor = kYellow;
    tab.highlighter = AddBox(tile, Fill(), rim).gameObject;
    tab.profile = AddPicture(tile, Bottom(0, -30, 36, 36), "icons/chevron_down", kYellow).gameObject;
    return tab;
}

void AddTopPrize(Node panel) {
    Image& tile = Named("TopPrize", AddBox(panel, BottomStrip(36, 124, 24), {}));
    auto& tab = AddTab<LeaderBoardLeagueLastItem>(tile, SeasonInfo::kWeeksPerSeason + 1, Left(14, 0, 100, 100));
    // There is no board to lock here: the prize is always on show.
    const Sprite chest = LeagueArt::Chest(SeasonInfo::kWeeksPerSeason - 1);
    tab.leaderBoardLeagueSpriteHolder.giftSpriteHolder = {{chest, chest}};
    // The chest lets touches through, so a tap on it reaches the button of the whole tile.
    tab.giftBg->raycastTarget = false;
    AddLabel(tile, Fill(134, 0, 70, 0), "Top reward", kHeading.Sized(42).Left());
    AddPicture(tile, Right(22, 0, 44, 44), "icons/chevron_right");
}

void AddSeasonPanel(Node page, LeaderBoardMenu& menu) {
    Image& panel = AddPanel(page, kSeasonPlace);
    SlideIn(panel, {-80, 0});
    menu.seasonPanelImage = AddSeasonBanner(panel, TopStrip(24, 226, 24));
    // The banner ends 250 below the panel's top and the clock starts at 222. They overlap by 28,
    // so the clock has to be added after the banner.
    Image& clock = AddBox(panel, Top(0, 222, 380, 60), BoxOf(Surface::Well));
    menu.seasonEndTimer = AddCountdown(clock, Fill(), kStrong.Sized(30));
    menu.seasonSpriteCollection = LeagueArt::SeasonCreatives();

    GameObject& prize = AddNode(panel, "Jersey", Fill(70, 296, 70, 376));
    AddPicture(prize, Fill(-40), "fx/glow", kBlue.WithAlpha(0.45F));
    menu.seasonJerseyImage = AddPicture(prize, Fill(), "");
    menu.cutOffText = AddLabel(panel, BottomStrip(306, 56, 24), "", kHeading.Sized(42).Tinted(kYellow));
    menu.nextLeagueText = AddLabel(panel, BottomStrip(184, 120, 30), "", kCaption.Tinted(kBody.color));
    AddTopPrize(panel);
}

void AddList(Node page, LeaderBoardMenu& menu) {
    Image& panel = Named("Standings", AddPanel(page, kStandingsPlace));
    const Place window = Fill(24, 16, 24, 16);
    ScrollView& list = AddScrollList(panel, window, kRowGap);
    // Half a gap above the first row puts the centre of row i at (i + 0.5) * kRowPitch.
    list.content->gameObject->Get<LayoutGroup>()->padding.y = kRowGap / 2;
    list.onValueChanged.Add(&menu, &LeaderBoardMenu::ScrollListener);
    FadeIn(list.content);
    menu.scrollView = list;
    for (int i = 0; i < kRowCount; ++i) {
        menu.leaderboardItems.emplace_back(AddLeaderboardRow(list.content, Sized(0, kRowHeight)));
    }

    // The pinned row's node has the same margins as the list but lies outside its content, so the
    // row lines up with the others and does not scroll away.
    LeaderboardItem& pinned = AddLeaderboardRow(AddNode(panel, "Pinned", window), TopStrip(0, kRowHeight));
    pinned.isBlinkAllowed = false;
    // A reference, so the shadow goes into this row's own set of looks and the rows in the list
    // keep theirs.
    BoxStyle& raised = pinned.leaderBoardSpriteHolder.mySprite;
    raised.shadowBlur = 24;
    raised.shadowColor = kInk;
    menu.pinnedItem = pinned;
    menu.rankSprites = LeagueArt::Medals();
    menu.loader = AddSpinner(panel, Sized(110, 110)).gameObject;
    menu.emptyNotice = AddEmptyNotice(panel, "Nobody is in this league yet.");
}

}  // namespace

void BuildLeaderboardScreen(GameObject& root) {
    MakeCanvas(root, kSortingOrder);
    AddBackdrop(root);
    auto& menu = root.Add<LeaderBoardMenu>();
    menu.closeButton = AddHeader(root, "Leagues").back;

    AddSeasonPanel(root, menu);
    AddList(root, menu);
    LayoutGroup& tabs = Named("Tabs", AddRow(root, kLeagueTabsPlace, 42));
    for (int league = 0; league < SeasonInfo::kWeeksPerSeason; ++league) {
        menu.leagueItems.emplace_back(AddLeagueTab(tabs, league));
    }
    // The popup makes a canvas of its own at the Popup order, so covering the screen does not
    // depend on its being added last.
    menu.rewardPopUp = AddLeagueRewardPopup(root);
}

}  // namespace brix
