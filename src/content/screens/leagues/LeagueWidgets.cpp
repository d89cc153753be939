/*
 * Builds the parts that several league screens share: a board row, a countdown, a framed season
 * banner and a notice for an empty board. Each function makes the objects, wires them into their
 * component where there is one, and returns the piece that the caller goes on to fill or switch.
 */
#include "content/screens/leagues/LeagueWidgets.h"

#include <algorithm>

#include "content/theme/Motion.h"
#include "engine/ui/Mask.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"

namespace brix {

using namespace ui;

namespace {

LeaderBoardSpriteHolder RowLooks(float radius) {
    LeaderBoardSpriteHolder looks{BoxOf(Surface::Card), BoxOf(Surface::Highlight), BoxOf(Surface::Highlight)};
    looks.myAnimationSprite.top = Color::Hex(0x4F83F5);
    looks.myAnimationSprite.bottom = Color::Hex(0x3563D6);
    // One radius for all three looks, so the corners do not jump when a row changes its look.
    looks.defaultBg.radius = looks.myAnimationSprite.radius = looks.mySprite.radius = radius;
    return looks;
}

LeaderBoardSpriteHolder CountLooks(float radius) {
    const BoxStyle mine = FlatBox(kInk.WithAlpha(0.75F), radius);
    return {FlatBox(kInk.WithAlpha(0.45F), radius), mine, mine};
}

}  // namespace

LeaderboardItem& AddLeaderboardRow(Node parent, Place place) {
    // Everything below scales with this, so `place` needs a real height; a stretched one would
    // give zero or a negative number. A height of 112 gives a margin of 15.7, a count 235 wide and
    // text of size 40.
    const float height = place.sizeDelta.y;
    const float margin = height * 0.14F;
    const float rankWidth = height * 1.1F;
    const float countWidth = std::max(height * 2.1F, 150.0F);
    const float countHeight = height * 0.66F;
    // The floor keeps small rows readable: it takes over below a height of about 78, and that of
    // the count's width below about 71.
    const float textSize = std::max(height * 0.36F, 28.0F);

    Image& card = Named("Row", AddBox(parent, place, BoxOf(Surface::Card)));
    auto& row = Hidden(card).gameObject->Add<LeaderboardItem>();
    row.objectBg = card;
    row.leaderBoardSpriteHolder = RowLooks(height * 0.22F);
    row.leaderBoardTextBgSpriteHolder = CountLooks(countHeight / 2);

    // Added before the rank, name and count, so the sheen lies behind them. The node and the
    // hidden sheen inside it can be switched separately.
    GameObject& blinker = AddNode(card, "Blinker");
    row.objectToBlink = blinker;
    BoxStyle sheen = FlatBox(kBlue.WithAlpha(0.7F), height * 0.18F);
    sheen.bottom = kBlue.WithAlpha(0);
    sheen.sideways = true;
    row.highlighter = Hidden(AddBox(blinker, Fill(4), sheen)).gameObject;

    GameObject& rank = AddNode(card, "Place", Left(margin / 2, 0, rankWidth, height));
    row.playerRankText = Named("Rank", AddLabel(rank, Fill(), "", kHeading.Sized(textSize * 1.15F).Verbatim()));
    row.rankImage = AddPicture(rank, Sized(height * 0.96F, height * 0.96F), "");

    // Starts one margin after the rank, which itself begins half a margin in, and ends one margin
    // before the count.
    const Place name = Fill(rankWidth + margin * 1.5F, 0, countWidth + margin * 2, 0);
    row.playerNameText = Named("Name", AddLabel(card, name, "", kStrong.Sized(textSize).Left().Verbatim()));

    Image& count = AddBox(card, Right(margin, 0, countWidth, countHeight), {});
    row.objectTextBg = count;
    row.trphieImage = AddPicture(count, Left(2, 0, countHeight, countHeight), "icons/trophy").gameObject;
    row.trophieCountText = Named("Trophies", AddLabel(count, Fill(countHeight, 0, margin, 0), "",
                                                      kHeading.Sized(textSize * 1.1F).Tinted(kYellow).Verbatim()));
    return row;
}

Countdown& AddCountdown(Node parent, Place place, const TextLook& look) {
    Text& text = Named("Countdown", AddLabel(parent, place, "", look));
    auto& countdown = text.gameObject->Add<Countdown>();
    countdown.timerText = text;
    return countdown;
}

// Returns the picture inside the frame, so a caller can change the sprite without touching the
// border.
Image& AddSeasonBanner(Node parent, Place place) {
    constexpr float kFrame = 6;
    Image& frame = Named("Banner", AddBox(parent, place, FlatBox(BoxOf(Surface::Panel).borderColor, 2 * kFrame)));
    GameObject& window = AddNode(frame, "Window", Fill(kFrame));
    window.Add<Mask>();
    Image& picture = AddPicture(window, Fill(), "");
    // Cover fills the window and may run past its edges; the mask on the window cuts that off.
    picture.fit = ImageFit::Cover;
    return picture;
}

GameObject& AddEmptyNotice(Node parent, std::string message) {
    GameObject& notice = Hidden(AddNode(parent, "Empty", Sized(760, 340)));
    AddPicture(notice, Top(0, 0, 200, 200), "icons/players", kMuted.WithAlpha(0.45F));
    // The text's top edge lies 130 above the bottom of a 340 high notice, 10 below the picture.
    AddLabel(notice, BottomStrip(20, 110), std::move(message), kBody.Tinted(kMuted));
    FadeIn(notice);
    return notice;
}

}  // namespace brix
