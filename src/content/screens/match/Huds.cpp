// The two HUDs. The batsman stands in the upper middle and short balls pitch at the bottom, so the boards keep to the
// top corners and leave the bottom corners to the thumbs.

#include "content/match/PlayerInputPanel.h"
#include "content/screens/match/MatchScreens.h"
#include "content/screens/match/MatchWidgets.h"
#include "content/screens/match/OutcomeBanner.h"
#include "content/theme/Kit.h"
#include "engine/ui/UiTweens.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/hud/MiniFieldSetupUi.h"
#include "game/match/hud/OutcomeDisplay.h"
#include "game/match/hud/ScoreboardDisplay.h"
#include "game/match/hud/UiGameplayHUD.h"
#include "game/match/hud/inGameUI.h"
#include "game/match/room/HalvPingManager.h"

namespace brix::ui {
namespace {

constexpr float kMargin = 28;
// Both HUDs also use this to place the neighbours of the map and to size the bowler's tag, so
// those move along when it changes.
constexpr float kMapSize = 236;
constexpr TextLook kTag = kStrong.Sized(kLeastTextSize).Tinted(kMuted);

/// The boards have nothing true to say before the first ball, nor the sticks anything to do, so they arrive with it,
/// and the whole HUD makes way for the closing camera.
class ShownDuringPlay final : public Component {
public:
    // Both references are read when an event arrives and not in `OnEnable`, so `AddLayers` can
    // fill them in after adding the component.
    Ref<GameObject> boards;
    Ref<CanvasGroup> sticks;

private:
    static constexpr float kFadeSeconds = 0.2F;

    void OnEnable() override {
        Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] {
            // This has to be asked before the boards are activated. Once they are active, a later
            // delivery event finds them so and does not start the fade again.
            if (!boards->IsActiveSelf()) Tweens::Fade(*sticks, 1, kFadeSeconds);
            boards->SetActive(true);
        });
        Listen(this, EventID::EVENT_ANNOUNCE_GAME_OVER, [this] {
            CanvasGroup& hud = GroupOf(*this);
            // Touches are let through at once, without waiting for the fade to end. The component
            // sits on the HUD's root, so the group covers the controls and the boards alike.
            hud.blocksRaycasts = false;
            Tweens::Fade(hud, 0, kFadeSeconds);
        });
    }
};

/// Turns the delivery timer red as it runs out.
class UrgencyTint final : public Component {
public:
    explicit UrgencyTint(Image& bar) : bar(bar) {}

private:
    // At a fill of 0.5 the bar is yellow and at 0.2 it is red. In between it blends: 0.35 gives
    // (0.35 - 0.2) / 0.3 = 0.5, halfway between the two.
    void OnLateUpdate() override { bar->color = Lerp(kRed, kYellow, math::InverseLerp(0.2F, 0.5F, bar->fillAmount)); }

    Ref<Image> bar;
};

/// The layer of the controls, and above it that of the boards, which is returned.
GameObject& AddLayers(GameObject& root) {
    GameObject& gameplayUi = AddNode(root, "GameplayUi");
    auto& controls = root.Add<UiGameplayHUD>();
    controls.battingInput = AddPlayerInputPanel(gameplayUi).gameObject;

    GameObject& boards = Hidden(AddNode(root, "Boards"));
    auto& shown = root.Add<ShownDuringPlay>();
    shown.boards = boards;
    shown.sticks = GroupOf(gameplayUi);
    // The controls start transparent but active, whereas the boards start inactive. The first
    // delivery event undoes both, so the two starting states must match what `ShownDuringPlay`
    // expects.
    shown.sticks->alpha = 0;
    AddOutcomeBanner(root);
    return boards;
}

/// Solid, because it lies over the lettering of the boundary boards.
Image& AddBoard(Node parent, Place place) {
    BoxStyle slab = BoxOf(Surface::Panel);
    slab.radius = 24;
    slab.shadowBlur = 14;
    slab.shadowOffset = {0, -5};
    return AddBox(parent, place, slab);
}

// The fielders are children of a node stretched 1.4 times in height, so positions given in
// unstretched units land on the taller oval. A point at height 15 comes out at 21, and the node is
// lowered by the same 21 to bring the oval's centre onto that of the ground.
void AddMiniMap(GameObject& root, Node boards, Place place) {
    // The slots lie on an oval around this height; stretched, the deep fielders stand along the round rope.
    constexpr float kOvalCentreY = 15;
    constexpr float kStretch = 1.4F;
    Image& ground = Named("MiniMap", AddPicture(boards, place, "field/mini_map"));
    FadeIn(ground);
    GameObject& field = AddNode(ground, "Fielders", Center(0, -kOvalCentreY * kStretch, 0, 0));
    field.SetLocalScale({1, kStretch, 1});
    BoxStyle dot = PillBox(kYellow);
    dot.borderWidth = 3;
    dot.borderColor = kInk;
    auto& map = root.Add<MiniFieldSetupUi>();
    for (int i = 0; i < GlobalVariables::FIELDER_COUNT; ++i) {
        Image& marker = AddBox(field, Sized(20, 20), dot);
        // Shrinking the dot by the same factor cancels the stretch it inherits from its parent, so
        // it stays a circle of 20 by 20.
        marker.gameObject->SetLocalScale({1, 1 / kStretch, 1});
        map.fielders.emplace_back(marker.GetRect());
    }
}

void AddOutcomeBadge(GameObject& root, Node boards, Place place) {
    auto& badge = root.Add<OutcomeDisplay>();
    // The badge shows the picture for nought until another sprite is put in its place.
    badge.outcomeImage = Named("LastBall", AddPicture(boards, place, "outcome/0"));
    PopIn(badge.outcomeImage);
    badge.outcomeSprites_0 = Sprite{"outcome/0"};
    badge.outcomeSprites_1 = Sprite{"outcome/1"};
    badge.outcomeSprites_2 = Sprite{"outcome/2"};
    badge.outcomeSprites_3 = Sprite{"outcome/3"};
    badge.outcomeSprites_4 = Sprite{"outcome/4"};
    badge.outcomeSprites_6 = Sprite{"outcome/6"};
    badge.outcomeSprites_Out = Sprite{"outcome/out"};
}

// Hands the three lists of the over to the scoreboard and returns the node that holds the row.
// That node is reached through the first disc, which must be read from `board`, since `over.discs`
// has been moved from by then. It relies on an over having at least one ball.
GameObject& AddMarkers(ScoreboardDisplay& board, Node parent, Place place) {
    OverRow over = AddOverRow(parent, place);
    board.runsPerBall = std::move(over.outcomes);
    board.bowledBalls = std::move(over.discs);
    board.yetToBowlBalls = std::move(over.hollows);
    return *board.bowledBalls.front()->Parent();
}

void AddBowlerTag(ScoreboardDisplay& board, Node boards, Place place) {
    Image& tag = AddBoard(boards, place);
    FadeIn(tag);
    AddPicture(tag, Left(12, 0, 34, 34), "icons/ball");
    board.bowlerType = AddLabel(tag, Fill(48, 0, 10, 0), "", kTag.Tinted(kWhite));
}

// The figure begins where the width given to the name ends. For "PARTNER" that is 254 + 140 = 394,
// and its 90 end at 484, within the card's 500. The returned text is the figure, and its object is
// named after the caption.
Text& AddBatsman(Node card, const char* name, float x, float nameWidth) {
    AddLabel(card, TopLeft(x, 100, nameWidth, 44), name, kTag.Left());
    return Named(name,
                 AddLabel(card, TopLeft(x + nameWidth, 100, 90, 44), "", kHeading.Sized(38).Left().Tinted(kYellow)));
}

void AddCareerScore(ScoreboardDisplay& board, Node boards) {
    constexpr float kWidth = 500;
    Image& card = AddBoard(boards, TopLeft(kMargin, kMargin, kWidth, 272));
    SlideIn(card, {-120, 0});
    AddPicture(card, TopLeft(20, 14, 70, 70), "icons/bats");
    board.currentScore = Named("Score", AddLabel(card, TopLeft(104, 12, 380, 80), "", kTitle.Left()));
    AddDivider(card, TopStrip(94, 2, 20));
    board.youRuns = AddBatsman(card, "YOU", 26, 74);
    board.player2Runs = AddBatsman(card, "PARTNER", 254, 140);
    AddMarkers(board, card, Top(0, 152, kWidth - 48, 60));
    board.currentRunRate = AddLabel(card, BottomStrip(12, 40), "", kTag);

    BoxStyle strip = BoxOf(ButtonKind::Main);
    strip.radius = 20;
    // The strip lies 284 below the top of the card, which is 272 high, so 12 stay free between
    // them. A change to the card's height must be carried over here.
    Image& chase = AddBox(boards, TopLeft(kMargin, kMargin + 284, kWidth, 72), strip);
    SlideIn(chase, {-120, 0}, 0.08F);
    const TextLook word = kHeading.Sized(32).Tinted(kInk);
    const TextLook figure = kHeading.Sized(58).Tinted(kInk);
    // The sentence is made of five separate labels at fixed places, so a figure can change without
    // shifting the words. Each slot has to be wide enough for its longest content.
    AddLabel(chase, Left(20, 0, 100, 60), "NEED", word);
    board.runsNeeded = Named("RunsNeeded", AddLabel(chase, Left(116, 0, 84, 70), "", figure));
    AddLabel(chase, Left(196, 0, 104, 60), "FROM", word);
    board.ballsLeft = Named("BallsLeft", AddLabel(chase, Left(296, 0, 80, 70), "", figure));
    AddLabel(chase, Left(372, 0, 110, 60), "BALLS", word);
}

/// One player's end of the top bar; the right one is the mirror image of the left.
GameObject& AddPlayerCard(Node boards, Side side, PlayerTextReferences& texts) {
    // `corner` measures inwards from the card's own side, so the same numbers serve both players:
    // picture from 18 to 90, name from 104 to 374, badge from 386 to 542 of 560. `outward` turns
    // the text to the matching edge, and the sign of the slide follows the side.
    const bool left = side == Side::Left;
    const auto corner = left ? TopLeft : TopRight;
    const auto outward = [left](TextLook look) { return left ? look.Left() : look.Right(); };
    Image& card = AddBoard(boards, corner(kMargin, kMargin, 560, 176));
    SlideIn(card, {left ? -120.0F : 120.0F, 0});
    AddPicture(card, corner(18, 14, 72, 72), left ? "avatars/player_0" : "avatars/player_1");
    texts.nameText = AddLabel(card, corner(104, 18, 270, 64), "", outward(kHeading.Sized(44).Verbatim()));
    texts.turnText = AddBadge(card, corner(386, 26, 156, 48), "", left ? kBlue : kRed);
    AddDivider(card, TopStrip(94, 2, 20));
    return *card.gameObject;
}

void AddTopBar(ScoreboardDisplay& board, Node boards) {
    board.leftHolder = AddPlayerCard(boards, Side::Left, board.localPlayerTextReferences);
    board.rightHolder = AddPlayerCard(boards, Side::Right, board.opponentPlayerTextReferences);
    // `currentRunRate` holds the large figure under the left player's name here, while in the
    // career HUD it is a small line at the foot of the card. Whatever writes to it has to suit
    // both places.
    board.currentRunRate = Named("Score", AddLabel(board.leftHolder, Bottom(0, 6, 500, 72), "", kScore.Sized(62)));
    board.runsObject = board.currentRunRate->gameObject;
    board.ballsDeliveredContainer = AddMarkers(board, board.rightHolder, Bottom(0, 12, 480, 58));

    // The timer is as wide as a player card. Three widths of 560 and two margins of 28 need 1736
    // across before the boards touch.
    Image& track = AddBoard(boards, Top(0, kMargin, 560, 34));
    FadeIn(track);
    Image& bar = Named("DeliveryTimer", AddBox(track, Fill(7), PillBox(kWhite)));
    // The tint sets the colour anew in every late update, so the white given to the bar above does
    // not last, and a colour set elsewhere would be overwritten.
    bar.gameObject->Add<UrgencyTint>(bar);
    board.timerBar = bar;
}

// Both backgrounds are kept so that they can be exchanged, and the bar starts with the local
// player's, whose key must be set first. The slide's offset equals the bar's height of 72.
void AddBottomBar(ScoreboardDisplay& board, Node boards) {
    board.localPlayerButtomSprite = Sprite{"match/bar_batting"};
    board.opponentPlayerButtomSprite = Sprite{"match/bar_bowling"};
    Image& bar = AddPicture(boards, Bottom(0, 0, 640, 72), board.localPlayerButtomSprite.key);
    SlideIn(bar, {0, -72});
    board.bottomBG = bar;
    const TextLook word = kHeading.Sized(32).Right();
    const TextLook figure = kScore.Sized(56).Left();
    // Words are set to the right and figures to the left, so each pair meets at a gap of 14: the
    // first word ends at 170 and its figure starts at 184. The second pair, measured from the
    // right edge, has the same gap between 160 and 146.
    board.targetNameText = AddLabel(bar, Left(50, -2, 120, 60), "RUNS", word);
    board.runsNeeded = Named("RunsNeeded", AddLabel(bar, Left(184, -2, 90, 68), "", figure));
    board.ballPreText = AddLabel(bar, Right(160, -2, 200, 60), "BALLS LEFT", word);
    board.ballsLeft = Named("BallsLeft", AddLabel(bar, Right(66, -2, 80, 68), "", figure));
}

void AddPing(GameObject& root, Node boards, Place place) {
    Image& tag = AddBoard(boards, place);
    FadeIn(tag);
    AddPicture(tag, Left(14, 0, 32, 32), "icons/wifi", kGreen);
    // The figure keeps 58 free on the right, because the unit beside it reaches 10 + 44 = 54 from
    // the edge. A dash stands there until a value is written.
    root.Add<HalvPingManager>().pingText =
        Named("Ping", AddLabel(tag, Fill(48, 0, 58, 0), "-", kTag.Tinted(kWhite).Right()));
    AddLabel(tag, Right(10, 0, 44, 44), "ms", kTag);
}

}  // namespace

void BuildCareerHud(GameObject& root) {
    GameObject& boards = AddLayers(root);
    auto& board = root.Add<ScoreboardDisplay>();
    AddCareerScore(board, boards);
    // 516 is the width of the score card, 500, and a gap of 16.
    AddOutcomeBadge(root, boards, TopLeft(kMargin + 516, kMargin + 4, 88, 88));
    // 124 leaves room for the pause button, which is 104 wide, and a gap of 20. The bowler's tag
    // below uses the same offset and width to line up with the map.
    AddMiniMap(root, boards, TopRight(kMargin + 124, kMargin - 6, kMapSize, kMapSize));
    AddBowlerTag(board, boards, TopRight(kMargin + 124, kMargin + kMapSize + 4, kMapSize, 52));
    // The button hangs on the root and not on the boards, so it is there before the first ball. It
    // still fades with the whole HUD at the end.
    AddIconButton(root, "Pause", TopRight(kMargin, kMargin, 104, 100), "icons/pause")
        .onClick.Add(&root.Add<inGameUI>(), &inGameUI::PausePressed);
}

void BuildTwoPlayerHud(GameObject& root) {
    // The player cards are 176 high, so 190 below the margin leaves a gap of 14 under them.
    constexpr float kBelowTopBar = kMargin + 190;
    GameObject& boards = AddLayers(root);
    auto& board = root.Add<ScoreboardDisplay>();
    AddTopBar(board, boards);
    AddBottomBar(board, boards);
    AddMiniMap(root, boards, TopLeft(kMargin, kBelowTopBar, kMapSize, kMapSize));
    AddOutcomeBadge(root, boards, TopLeft(kMargin + kMapSize + 16, kBelowTopBar, 88, 88));
    // 186 is the width of the ping tag, 174, and a gap of 12, so the two tags stand side by side.
    AddBowlerTag(board, boards, TopRight(kMargin + 186, kBelowTopBar, kMapSize, 52));
    AddPing(root, boards, TopRight(kMargin, kBelowTopBar, 174, 52));
}

}  // namespace brix::ui
