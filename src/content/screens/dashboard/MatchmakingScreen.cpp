// The search for an opponent, and the two players face to face.

#include "content/screens/dashboard/DashboardLayout.h"
#include "content/screens/dashboard/DashboardScreens.h"
#include "content/screens/match/RivalFigures.h"
#include "content/theme/Kit.h"
#include "game/frame/loading/TipsUI.h"
#include "game/frame/screens/UISpritesAnimation.h"
#include "game/match/toss/WonTossText.h"
#include "game/meta/dashboard/MatchmakingUI.h"
#include "game/meta/dashboard/SearchBlinkingUI.h"

namespace brix::ui {
namespace {

/// How far to either side of the middle the two players stand.
constexpr float kSideX = 560;
constexpr float kStageY = 20;
constexpr float kCardY = -350;
// White with no opacity, so text or a picture that starts with it can fade in without changing its
// hue.
constexpr Color kClear = kWhite.WithAlpha(0);

// With the vertical centre at 205 and a height of 1010, a figure's lower edge is at 205 - 505 =
// -300, right where the info card's upper edge lies (-350 + 52 = -298).
constexpr Place FigurePlace(float x) {
    return Center(x, 205, 660, 1010);
}

/// A slanted band that ends up reaching from the middle past the edge of the widest window.
GameObject& AddBar(GameObject& root, float side, float travel, Color color) {
    constexpr Vector2 kSize{1500, 400};
    constexpr float kGap = 14;
    BoxStyle band = FlatBox(color);
    // The band is shaded sideways, so top and bottom here name its two ends. The fainter colour
    // goes to the outer one, which is why the side decides which end is set.
    band.sideways = true;
    (side < 0 ? band.top : band.bottom) = color.WithAlpha(0.25F);
    band.slant = 0.25F;
    // The bar is built short of its final place by travel, and adding travel back puts its centre
    // at 1500 / 2 + 14 = 764 from the middle. Its inner edge then stops 14 units from the middle,
    // so the two bars leave a gap of 28. Travel is subtracted on both sides, so its sign has to
    // carry the direction.
    return *Hidden(AddBox(root, Center(side * (kSize.x / 2 + kGap) - travel, kStageY, kSize.x, kSize.y), band))
                .gameObject;
}

// Has to come before the figures, since later siblings are drawn over earlier ones: a soft light
// behind the body and a flattened dark glow under the feet.
void AddFloor(GameObject& root, float x) {
    AddPicture(root, Center(x, kStageY + 20, 760, 760), "fx/glow", kWhite.WithAlpha(0.3F));
    AddPicture(root, Center(x, -255, 460, 90), "fx/glow", kInk).fit = ImageFit::Stretch;
}

// Fills the two labels of info, which start empty, and returns the hidden card so that the caller
// can store it for showing later.
GameObject& AddCard(GameObject& root, float x, MatchmakingUI::UserInfo& info, Surface surface) {
    Image& card = Hidden(AddBox(root, Center(x, kCardY, 560, 104), BoxOf(surface)));
    // The right inset of 190 keeps a long name off the trophy icon, which takes up 124 to 184
    // units from the right edge.
    info.name = AddLabel(card, Fill(30, 0, 190, 0), "", kStrong.Sized(40).Left().Verbatim());
    AddPicture(card, Right(124, 0, 60, 60), "icons/trophy");
    info.trophies = AddLabel(card, Right(12, 0, 104, 70), "", kHeading.Left().Tinted(kYellow).Verbatim());
    return *card.gameObject;
}

// The order of calls is the drawing order: bars, floors, figures, then the cards. Only the
// opponent's figure is hidden and kept in the screen; the player's own is visible from the start.
void AddPlayers(MatchmakingUI& screen, GameObject& root) {
    screen.playerbarHolder = AddBar(root, -1, MatchmakingUI::kPlayerBarTravel, kBlue);
    screen.opponentbarHolder = AddBar(root, 1, MatchmakingUI::kOpponentBarTravel, kRed);
    AddFloor(root, -kSideX);
    AddFloor(root, kSideX);
    screen.characters = RivalFigures();
    AddRivalView(root, FigurePlace(-kSideX), Rival::Player);
    screen.opponentCharacterHolder = Hidden(AddRivalView(root, FigurePlace(kSideX), Rival::Opponent));

    // The silhouette and the question mark hold the opponent's place while the real figure is
    // hidden. This one starts through zero alpha and not through Hidden, so its colour alone can
    // bring it in.
    screen.dummyOpponent =
        AddPicture(root, Center(kSideX, kStageY + 35, 680, 680), "figures/batsman", kInk.WithAlpha(0));
    screen.questionMark = AddPicture(root, Center(kSideX, kStageY + 40, 190, 190), "icons/question", kYellow);
    screen.playerInfoObj = AddCard(root, -kSideX, screen.playerInfo, Surface::Highlight);
    screen.OpponentInfoObj = AddCard(root, kSideX, screen.opponentInfo, Surface::Card);
}

void AddCaption(MatchmakingUI& screen, GameObject& root) {
    constexpr float kDotSpacing = 52;
    GameObject& caption = AddNode(root, "Searching", Center(0, 400, 1000, 170));
    auto& search = caption.Add<SearchBlinkingUI>();
    search.infoSeassching = AddLabel(caption, TopStrip(0, 110), "Finding an Opponent", kHero.Sized(84).Tinted(kClear));
    // Three dots get -52, 0 and 52, which centres the row. Another number of dots needs another
    // starting x.
    float x = -kDotSpacing;
    for (auto& dot : search.dots) {
        dot = Hidden(AddBox(caption, Bottom(x, 14, 28, 28), PillBox(kYellow))).gameObject;
        x += kDotSpacing;
    }
    screen.searchBlinkingUI = search;
}

// Both pictures hang under one hidden parent, so showing that parent shows them together. The rays
// come first in order to lie behind the emblem, and at 760 they spread well past the parent's 380.
void AddVersus(MatchmakingUI& screen, GameObject& root) {
    screen.vsParent = Hidden(AddNode(root, "Versus", Center(0, kStageY, 380, 380)));
    screen.vsStripe = AddPicture(screen.vsParent, Sized(760, 760), "fx/rays");
    screen.vsObj = AddPicture(screen.vsParent, Fill(), "toss/versus");
    // These are starting values for the entrance, kept in the screen and not applied to the
    // pictures here: the emblem begins clear and three times its size, the rays clear and at 0.3.
    screen.StartVsColor = kClear;
    screen.startVsScale = 3;
    screen.StartStripesColor = kYellow.WithAlpha(0);
    screen.startStripesScale = 0.3F;
}

void AddToss(MatchmakingUI& screen, GameObject& root) {
    constexpr int kCoinFrames = 12;
    GameObject& coin = Hidden(AddNode(root, "Coin", Center(0, kStageY, 150, 150)));
    auto& spin = coin.Add<UISpritesAnimation>();
    spin.animObj = AddPicture(coin, Fill(), "toss/spin_0");
    spin.duration = 0.35F;
    // Loads toss/spin_0 to toss/spin_11 in playing order. The picture above already shows frame 0,
    // so the first step causes no jump.
    for (int frame = 0; frame < kCoinFrames; ++frame) spin.sprites.push_back({"toss/spin_" + std::to_string(frame)});
    screen.coinTossParent = spin;

    Text& result = Hidden(AddLabel(root, Sized(900, 130), "", kHero.Sized(84).Tinted(kYellow)));
    // The component sits on the label's own object, so hiding or showing that object affects both.
    screen.youWonToss = result.gameObject->Add<WonTossText>();
    screen.youWonToss->textInfo = result;
}

void AddTip(GameObject& root) {
    Image& strip = AddBox(root, Bottom(0, 24, 1680, 80), BoxOf(Surface::Glass));
    auto& tips = strip.gameObject->Add<TipsUI>();
    tips.loadingType = TipsUI::LoadingType::MATCHMAKING;
    tips.tipsHeader = AddLabel(strip, Left(30, 0, 90, 60), "TIP", kHeading.Sized(40).Left().Tinted(kYellow));
    // The left inset of 130 clears the header, which ends at 30 + 90 = 120, and the equal right
    // inset keeps the tip centred in the strip. Wrapping is off because the strip has room for one
    // line.
    tips.tipsDescription = AddLabel(strip, Fill(130, 0, 130, 0), "", kBody.Sized(32).Wrapped(false));
}

// The popup has no close button, so the player leaves it through one of the two buttons below. The
// hidden holder wraps the whole popup, and showing it is enough to bring everything up.
GameObject& AddNotFoundPopup(MatchmakingUI& screen, GameObject& root) {
    GameObject& holder = Hidden(AddNode(root, "NotFound"));
    GameObject& body = AddPopup(holder, "NO OPPONENT FOUND", {1060, 600}, Closable::No).body;
    AddPicture(body, TopLeft(10, 40, 230, 230), "avatars/unknown");
    AddLabel(body, TopRight(0, 40, 670, 230),
             "Nobody else is looking for a match right now. Keep waiting, or come back a little later.", kBody.Left());
    LayoutGroup& row = AddRow(body, BottomStrip(10, 120), 40);
    AddButton(row, Sized(400, 120), "Go Back", ButtonKind::Secondary)
        .onClick.Add(&screen, &MatchmakingUI::BackToDashboard);
    AddButton(row, Sized(400, 120), "Wait").onClick.Add(&screen, &MatchmakingUI::OnPlayContinue);
    return holder;
}

}  // namespace

// The screen component is added first because the helpers store what they build in its fields. The
// backdrop goes in before all else and the popup last, so that the popup also covers the back
// button.
void BuildMatchmaking(GameObject& root) {
    auto& screen = root.Add<MatchmakingUI>();
    SetPlace(AddBackdrop(root, "backdrops/menu"), kBackdropPlace);
    AddPlayers(screen, root);
    AddCaption(screen, root);
    AddVersus(screen, root);
    AddToss(screen, root);
    AddTip(root);

    Button& back = AddIconButton(root, "Back", TopLeft(40, 24, 110, 110), "icons/back");
    back.onClick.Add(&screen, &MatchmakingUI::BackToDashboard);
    screen.backButton = back.gameObject;
    screen.CantFindOpponentPopUp = AddNotFoundPopup(screen, root);
}

}  // namespace brix::ui
