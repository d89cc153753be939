/*
 * Builds the small board and wires it to a LeaderboardUi component. The height is split from top
 * to bottom into head, rows, cut-off line and buttons, and the rows take what the fixed parts
 * leave. A wait panel, hidden at first, is laid over all but the buttons, so it has to be added
 * after the head and the rows.
 */
#include "content/screens/leagues/MiniLeaderboard.h"

#include "content/screens/leagues/LeagueArt.h"
#include "content/screens/leagues/LeagueWidgets.h"
#include "content/theme/Kit.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/LeaderboardUi.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"

namespace brix {

using namespace ui;

namespace {

constexpr float kMargin = 22;
constexpr float kHeadHeight = 124;
constexpr float kCutOffHeight = 50;
constexpr float kButtonsHeight = 124;
constexpr float kRowGap = 10;

// Name and clock need a panel at least 572 wide: the name ends at 344 and the clock takes 228 from
// the right, margin included.
void AddHead(Node panel, LeaderboardUi& board) {
    AddPicture(panel, TopLeft(kMargin, 18, 92, 92), "icons/trophy");
    board.leagueNameText = AddLabel(panel, TopLeft(124, 20, 220, 56), "", kHeading.Left());
    board.seasonText = AddLabel(panel, TopLeft(124, 70, 220, 36), "", kCaption.Left().Wrapped(false));

    Image& clock = AddBox(panel, TopRight(kMargin, 36, 206, 54), BoxOf(Surface::Well));
    board.leagueEndTimer = AddCountdown(clock, Fill(), kStrong.Sized(26));
}

void AddRows(Node panel, LeaderboardUi& board, float panelHeight) {
    // The fixed parts take 298, so a panel 798 high leaves 500 for the rows to share. A panel of
    // 298 or less would leave them no height.
    const float pitch = (panelHeight - kHeadHeight - kCutOffHeight - kButtonsHeight) / Standings::kMiniRows;
    GameObject& entries = AddNode(panel, "Entries", TopStrip(kHeadHeight, pitch * Standings::kMiniRows, kMargin));
    GameObject& flightAnchor = AddNode(panel, "Flights", Sized(0, 0));
    for (int i = 0; i < Standings::kMiniRows; ++i) {
        const Place place = TopStrip(pitch * static_cast<float>(i), pitch - kRowGap);
        // Moved behind its siblings, or the hollow of a later place would be drawn over a row that
        // passes across it.
        AddBox(entries, place, FlatBox(kInk.WithAlpha(0.35F), 16))
            .gameObject->SetSiblingIndex(0);  // A hollow, which stays when its row is absent or on the move.
        // The slot holds the position and the row sits at its top, so a row can move and still
        // find its way back to offset 0.
        LeaderboardItem& row = AddLeaderboardRow(AddNode(entries, "Slot", place), TopStrip(0, pitch - kRowGap));
        row.isMiniLeaderboardItem = true;
        row.flightAnchor = flightAnchor;
        board.leaderboardItems.emplace_back(row);
    }
    board.rankSprites = LeagueArt::Medals();
    // Reaches 178 above the bottom, 4 into the rows' share; the gap of 10 under the last row takes
    // that up.
    board.cutOffText = AddLabel(panel, BottomStrip(kButtonsHeight + 4, kCutOffHeight, kMargin), "", kCaption);
}

void AddWaitPanel(Node panel, LeaderboardUi& board) {
    BoxStyle box = BoxOf(Surface::Well);
    box.radius = 30;
    // Ends 128 above the bottom, while the buttons reach 118, so they stay in reach while the
    // panel is shown.
    Image& wait = Hidden(Named("WaitPanel", AddBox(panel, Fill(12, 12, 12, kButtonsHeight + 4), box)));
    board.waitPanel = wait.gameObject;
    AddPicture(wait, Center(0, 100, 240, 240), "rewards/cup_win");
    board.waitSeasonText = AddLabel(wait, Center(0, -80, 460, 80), "", kTitle);
    board.waitCounter = AddCountdown(wait, Center(0, -160, 460, 50), kStrong);
    // Stands when there is nothing to count: the season turned while the game was open.
    board.waitCounter->timerText->text = "Starts on your next visit";
}

}  // namespace

LeaderboardUi& AddMiniLeaderboard(Node parent, Place place, Node playButton) {
    Image& panel = Named("MiniLeaderboard", AddPanel(parent, place));
    auto& board = panel.gameObject->Add<LeaderboardUi>();
    board.playButton = playButton.object;
    AddHead(panel, board);
    AddRows(panel, board, place.sizeDelta.y);
    AddWaitPanel(panel, board);

    AddButton(panel, BottomLeft(kMargin, 30, 310, 88), "Leaderboard", ButtonKind::Secondary, "icons/leaderboard")
        .onClick.Add(&board, &LeaderboardUi::OpenLeaderBoardClick);
    AddButton(panel, BottomRight(kMargin, 30, 186, 88), "Top 10", ButtonKind::Quiet)
        .onClick.Add(&board, &LeaderboardUi::OnLeaderboardTop10Click);
    return board;
}

}  // namespace brix
