/*
 * Builds the top-ten popup and wires it to a LeaderboardTop10 component. The rows are made once
 * and start hidden, over hollows that show where they will stand. Loader and empty notice are
 * siblings of the rows' node, so they can be shown while that node is hidden.
 */
#include "content/screens/leagues/Top10Screen.h"

#include "content/screens/leagues/LeagueArt.h"
#include "content/screens/leagues/LeagueWidgets.h"
#include "content/theme/Kit.h"
#include "game/frame/screens/CanvasSortingOverride.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/LeaderboardTop10.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"

namespace brix {

using namespace ui;

namespace {

constexpr int kRowsPerColumn = 5;
constexpr float kRowPitch = 106;
constexpr Vector2 kRowSize{770, 92};

// Fills the left column first, then the right: row 7 goes to the right column at 7 % 5 = 2, which
// is 212 from the top.
Place PlaceOfRow(int index) {
    const auto corner = index < kRowsPerColumn ? TopLeft : TopRight;
    return corner(0, kRowPitch * static_cast<float>(index % kRowsPerColumn), kRowSize.x, kRowSize.y);
}

// Together with the board above, which ends at 538, this strip needs a body at least 738 high, or
// the two overlap.
void AddNextSeason(Node body, LeaderboardTop10& screen) {
    Image& strip = AddPanel(body, BottomStrip(0, 200), Surface::Well);
    screen.seasonCreativeImg = AddSeasonBanner(strip, Left(16, 0, 336, 168));
    screen.seasonSpriteCollection = LeagueArt::SeasonCreatives();
    AddLabel(strip, Left(384, 38, 700, 60), "Next season", kHeading.Left());
    AddLabel(strip, Left(384, -32, 700, 80), "The ten best of each season win a jersey that nobody else can wear.",
             kCaption.Left());
    screen.currentLeagueTimer = AddCountdown(strip, Right(30, 0, 440, 70), kStrong.Sized(38).Right());
}

}  // namespace

void BuildTop10Screen(GameObject& root) {
    MakeCanvas(root, static_cast<int>(CanvasSortingOrder::Popup));
    const Popup popup = AddPopup(root, "", {1680, 890});
    auto& screen = root.Add<LeaderboardTop10>();
    screen.seassonText = popup.title;
    popup.close->onClick.Add(&screen, &LeaderboardTop10::OnClose);

    GameObject& board = AddNode(popup.body, "Board", TopStrip(8, kRowPitch * kRowsPerColumn));
    screen.content = AddNode(board, "Rows");
    FadeIn(screen.content);
    // The hollow is added just before its row at the same place, so the row covers it once shown
    // and an unfilled place still has its outline.
    for (int i = 0; i < 2 * kRowsPerColumn; ++i) {
        AddBox(screen.content, PlaceOfRow(i), FlatBox(kInk.WithAlpha(0.35F), 20));
        screen.leaderboardItems.emplace_back(AddLeaderboardRow(screen.content, PlaceOfRow(i)));
    }
    screen.lBRankSpriteHolder = LeagueArt::Medals();
    screen.loader = AddSpinner(board, Sized(110, 110)).gameObject;
    screen.emptyNotice = AddEmptyNotice(board, "Nobody won a trophy that season.");
    AddNextSeason(popup.body, screen);
}

}  // namespace brix
