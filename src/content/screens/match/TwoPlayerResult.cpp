// The result of a two-player match. The screen slides its pieces to fixed coordinates, so each hangs from a mount that
// is placed to make that coordinate the right one in a window of any shape.

#include "content/screens/match/MatchScreens.h"
#include "content/screens/match/MatchWidgets.h"
#include "content/screens/match/RivalFigures.h"
#include "content/theme/Kit.h"
#include "game/match/screens/GameOverMultiplayerUi.h"

namespace brix::ui {
namespace {

using Result = GameOverMultiplayerUi;

/// Further than half of the widest canvas, plus half of any piece.
constexpr float kOffScreen = 2000;
constexpr Vector2 kBarSize{820, 250};

// What differs between the two sides, so that AddCharacter and AddBar can build both from the same
// code.
struct SideStyle {
    Rival rival;
    /// -1 on the left, 1 on the right.
    float direction;
    ButtonKind color;
    float barY;
    // The x at which the bar rests inside its mount. AddBar places the mount at the negative of
    // it.
    float barRestX;
};

constexpr SideStyle kPlayer{Rival::Player, -1, ButtonKind::Secondary, 160, Result::kPlayerBarAnchoredX};
constexpr SideStyle kOpponent{Rival::Opponent, 1, ButtonKind::Danger, -140, Result::kOpponentBarAnchoredX};

void AddCharacter(Result::Side& side, GameObject& root, const SideStyle& style) {
    const bool left = style.rival == Rival::Player;
    // The player's mount stands on the left edge. The opponent's is shifted from the right edge so
    // that the two mirror each other: with a player at 400 and an opponent's local x of -100, the
    // mount lies at -400 + 100 = -300, and the opponent ends 400 inside the right edge.
    const float mountX = left ? 0 : -Result::kPlayerCharacterWorldX - Result::kOpponentCharacterLocalX;
    GameObject& mount = AddNode(root, "CharacterMount", At({left ? 0.0F : 1.0F, 0.5F}, {mountX, 0}, {}));
    // Starts 900 outward from the mount, to the left for the player and to the right for the
    // opponent.
    GameObject& character = AddNode(mount, "Character", Center(style.direction * 900, 0, 520, 1000));
    side.character = character;

    side.topGlow = Hidden(AddNode(character, "Glow", Center(0, 20, 860, 860)));
    AddRays(side.topGlow, Fill());
    AddPicture(character, Bottom(0, 122, 380, 70), "fx/disc", kInk.WithAlpha(0.45F)).fit = ImageFit::Stretch;
    AddRivalView(character, Bottom(0, 140, 540, 860), style.rival);
    side.winnerText = Hidden(AddLabel(character, Bottom(0, 14, 480, 110), "WINNER", kScore.Outlined()));
}

void AddBar(Result::Side& side, GameObject& root, const SideStyle& style) {
    // Mount and resting place cancel out, which centres the bar. With a rest of -300 the mount is
    // at 300; a player's bar starts at -300 - 2000 = -2300 inside it, or -2000 from the centre,
    // and ends at 0.
    GameObject& mount = AddNode(root, "BarMount", Center(-style.barRestX, style.barY, 0, 0));
    Image& bar = AddBox(mount, Center(style.barRestX + style.direction * kOffScreen, 0, kBarSize.x, kBarSize.y),
                        BoxOf(Surface::Panel));
    side.backBar = bar.gameObject;
    BoxStyle header = BoxOf(style.color);
    header.radius = 22;
    Image& plate = AddBox(bar, TopStrip(14, 76, 14), header);
    side.name = AddLabel(plate, Fill(26, 0, 230, 0), "", kHeading.Left().Verbatim().Shadowed());
    side.trophies = AddChip(plate, Right(12, 0, 190, 56), "icons/trophy").amount;

    // The top inset of 104 clears the header, which ends at 14 + 76 = 90.
    GameObject& stats = Hidden(AddNode(bar, "Stats", Fill(34, 104, 30, 14)));
    side.backBarStat = stats;
    side.runScoredText =
        AddLabel(stats, TopLeft(0, 4, 260, 38), "", kStrong.Sized(kLeastTextSize).Left().Tinted(kMuted));
    side.runScored = AddLabel(stats, BottomLeft(0, 0, 260, 94), "", kScore.Left());
    side.ballsOutcome = AddOverRow(stats, Right(0, 0, 480, 70)).outcomes;
}

}  // namespace

void BuildTwoPlayerResult(GameObject& root) {
    auto& screen = root.Add<Result>();
    // Handed over as a template, not an instance. The views made by AddCharacter have no camera to
    // show until the figures are instantiated.
    screen.characterAsset = RivalFigures();
    AddBackdrop(root);
    AddCharacter(screen.player, root, kPlayer);
    AddCharacter(screen.opponent, root, kOpponent);
    AddBar(screen.player, root, kPlayer);
    AddBar(screen.opponent, root, kOpponent);
    // Keeps the ribbon that holds the text and not the text itself, so that moving it takes both
    // along. It starts off screen to the left.
    screen.matchSummaryText = AddRibbon(root, Center(-kOffScreen, 410, 700, 110), "MATCH SUMMARY").gameObject->Parent();

    Button& next = Hidden(AddButton(root, Bottom(0, 0, 500, 126), "CONTINUE"));
    next.onClick.Add(&screen, &Result::OnClickContinueToMainMenu);
    // The button stays hidden until something activates it through this reference.
    screen.continueButton = next.gameObject;
}

}  // namespace brix::ui
