/*
 * Builds the bowling tutorial's scoreboard, result panel and choice of bowler, each under an
 * object that the caller passes in. A function adds the game component, creates the widgets, and
 * then stores references to them in the component's fields or binds its methods to buttons, so
 * that the component can reach them. The scoreboard's two notices need no such field, as an
 * EventSwitch shows and hides them. The objective rows have a function of their own, because the
 * popup with the level's details uses them as well.
 */
#include "content/screens/bowling/BowlingTutorialScreens.h"

#include "content/match/EventSwitch.h"
#include "content/screens/match/MatchWidgets.h"
#include "content/theme/Kit.h"
#include "game/tutorial/bowling/TutorialGameOverUi.h"
#include "game/tutorial/bowling/TutorialPostTossUI.h"
#include "game/tutorial/bowling/TutorialScoreboardDisplay.h"
#include "game/tutorial/common/TutorialObjectivesUi.h"

namespace brix::ui {
namespace {

constexpr float kMargin = 28;

void AddWicketCount(TutorialScoreboardDisplay& board, Node parent) {
    Image& card = AddBox(parent, TopRight(kMargin, kMargin, 420, 150), BoxOf(Surface::Panel));
    SlideIn(card, {120, 0});
    AddPicture(card, Left(22, 0, 110, 110), "icons/stumps");
    AddLabel(card, TopRight(24, 12, 250, 40), "WICKETS", kStrong.Sized(28).Tinted(kMuted));
    // The count is right-aligned and the target left-aligned, so both stay close to the slash
    // between them whatever their number of digits. Measured from the card's right edge, the
    // target takes 40 to 120, the slash 124 to 174 and the count 178 to 258.
    board.wicketsTaken = Named("Wickets", AddLabel(card, BottomRight(178, 6, 80, 96), "", kScore.Right()));
    AddLabel(card, BottomRight(124, 6, 50, 96), "/", kTitle.Tinted(kMuted));
    board.targetWickets = AddLabel(card, BottomRight(40, 6, 80, 96), "", kScore.Left().Tinted(kWhite));
}

void AddClock(TutorialScoreboardDisplay& board, Node parent) {
    // The wicket card ends 28 + 150 = 178 below the top edge and this one starts at 190, which
    // leaves a gap of 12.
    Image& track = AddBox(parent, TopRight(kMargin, kMargin + 162, 420, 64), BoxOf(Surface::Panel));
    SlideIn(track, {120, 0}, 0.08F);
    AddPicture(track, Left(18, 0, 40, 40), "icons/clock");
    Image& well = AddBox(track, Fill(72, 20, 22, 20), PillBox(kInk));
    board.timerBar = Named("DeliveryTimer", AddBox(well, Fill(), PillBox(kYellow)));
}

void AddWicketCall(GameObject& parent) {
    GameObject& call = Hidden(AddNode(parent, "WicketCall", Center(0, -120, 1000, 400)));
    PopIn(call);
    AddPicture(call, Sized(900, 420), "fx/glow", kOrange).fit = ImageFit::Stretch;
    AddLabel(call, Sized(1000, 200), "BOWLED!", kHero.Sized(170).Tinted(kYellow));
    // The switch is on the parent because the call itself starts hidden, and components of a
    // hidden object do not start. The first list of events shows the call, the second hides it
    // again.
    parent.Add<EventSwitch>(call, EventSwitch::Events{EventID::EVENT_BALL2_CONTACT_WITH_STUMP},
                            EventSwitch::Events{EventID::TUTORIAL_READY_TO_BOWL});
}

/// Stays up from a miss until the next ball is bowled.
void AddMissTip(GameObject& parent) {
    Image& tip = Hidden(Named("MissTip", AddBox(parent, TopLeft(kMargin, kMargin, 640, 150), BoxOf(Surface::Panel))));
    SlideIn(tip, {-120, 0});
    AddPicture(tip, Left(20, 0, 110, 110), "coach/face");
    AddLabel(tip, Fill(148, 8, 20, 8),
             "<color=yellow>Missed!</color> Drag until the red mark is just in front of the stumps.",
             kStrong.Sized(32).Wrapped().Left());
    parent.Add<EventSwitch>(*tip.gameObject, EventSwitch::Events{EventID::EVENT_ON_KEEPER_CATCH_ANIMATION},
                            EventSwitch::Events{EventID::EVENT_ON_TUTOIAL_BOWLING_INPUT_RECIEVED});
}

}  // namespace

void AddBowlingTutorialScoreboard(GameObject& canvas) {
    GameObject& root = AddNode(canvas, "Scoreboard");
    auto& board = root.Add<TutorialScoreboardDisplay>();
    board.bottomHolder = AddNode(root, "Holder");
    board.bottomBar = AddNode(board.bottomHolder, "Bar");
    AddWicketCount(board, board.bottomBar);
    AddClock(board, board.bottomBar);
    AddWicketCall(*board.bottomHolder);
    AddMissTip(*board.bottomHolder);
}

std::vector<Ref<TutorialObjectivesUi>> AddBowlingTutorialObjectives(GameObject& list) {
    constexpr float kRowHeight = 82;
    constexpr float kRowStep = 94;
    std::vector<Ref<TutorialObjectivesUi>> objectives;
    for (const char* goal : {"Take 1 wicket", "Take 2 wickets", "Take 3 wickets"}) {
        // The number of rows made so far gives the offset, so a row may be stored only after this.
        // The rows start at 0, 94 and 188; the last one ends at 188 + 82 = 270, the height that
        // the list should have.
        const float gap = kRowStep * static_cast<float>(objectives.size());
        Image& row = AddBox(list, TopStrip(gap, kRowHeight), BoxOf(Surface::Card));
        auto& objective = row.gameObject->Add<TutorialObjectivesUi>();
        objective.completeTick = Sprite{"icons/tick_on"};
        objective.incompleteTick = Sprite{"icons/tick_off"};
        objective.tickHolder = AddPicture(row, Left(18, 0, 56, 56), objective.incompleteTick.key);
        AddLabel(row, Fill(92, 0, 200, 0), goal, kStrong.Left());
        objectives.emplace_back(objective);
    }
    return objectives;
}

void AddBowlingTutorialResult(GameObject& guide) {
    auto& screen = guide.Add<TutorialGameOverUi>();
    // To the left, as the camera shows the bowler on the right.
    Image& panel = AddPanel(guide, Center(-430, -30, 840, 860));
    SlideIn(panel, {-260, 0});
    Image& banner = AddPicture(panel, Top(0, -72, 780, 140), "match/banner_win");
    AddLabel(banner, Fill(130, 0, 130, 22), "YOU WON!", kTitle.Sized(84).Outlined());
    for (const auto& star : AddStars(panel, Top(0, 110, 480, 132), 0, true).stars) {
        PopIn(star);
        screen.stars.emplace_back(star->gameObject);
    }

    // From the top of the 860 high panel the rows take 276 to 546, and the reward starts at 860 -
    // 286 = 574, so a fourth row at a step of 94 would run into it.
    screen.objectives = AddBowlingTutorialObjectives(AddNode(panel, "Objectives", TopStrip(276, 270, 50)));
    screen.reward = AddNode(panel, "Reward", Bottom(0, 186, 500, 100));
    screen.rewardText = AddIconLabel(screen.reward, Fill(), "icons/coin_pile", "", kScore.Sized(72));
    AddButton(panel, Bottom(0, 44, 488, 128), "CONTINUE")
        .onClick.Add(&screen, &TutorialGameOverUi::OnClickContinueToMainMenu);
}

void AddBowlingTutorialChoice(GameObject& canvas) {
    auto& screen = AddNode(canvas, "BowlerChoice").Add<TutorialPostTossUI>();
    // The component sits one level above the panel, so switching mainObject off leaves the
    // component's own object active.
    GameObject& panel = AddNode(screen, "Panel");
    screen.mainObject = panel;
    AddBackdrop(panel);
    PopIn(AddLabel(panel, Center(0, 380, 1700, 150), "YOUR TURN TO BOWL", kHero.Sized(112)));
    AddLabel(panel, Center(0, 272, 1500, 70), "Choose your bowler", kHud.Tinted(kYellow));
    const BowlerCards cards = AddBowlerCards(panel, -40, {440, 480}, 80);
    cards.fast.onClick.Add(&screen, &TutorialPostTossUI::FastClicked);
    cards.spin.onClick.Add(&screen, &TutorialPostTossUI::SpinClicked);
    AddCountdown(panel, -400);
}

}  // namespace brix::ui
