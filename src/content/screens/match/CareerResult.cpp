// The career's result. It keeps to the left, because the closing camera shows the batsman on the right.

#include "content/screens/match/MatchScreens.h"
#include "content/screens/match/MatchWidgets.h"
#include "content/theme/Kit.h"
#include "game/match/hud/ObjectivesUi.h"
#include "game/match/screens/CupShow.h"
#include "game/match/screens/GameOverUi.h"

namespace brix::ui {
namespace {

// The negative offset lifts the banner 72 above the panel's top edge. The other 78 of its 150 hang
// over the panel, which is why the body below starts 80 down.
void AddBanner(GameOverUi& screen, Node panel) {
    // Both sprites are stored so that the screen can swap them. The winning one must be set before
    // the picture is made, because its key supplies the first image.
    screen.winBg = Sprite{"match/banner_win"};
    screen.lossBg = Sprite{"match/banner_loss"};
    screen.headerBgHolder = AddPicture(panel, Top(0, -72, 840, 150), screen.winBg.key);
    screen.headerText =
        Named("Result", AddLabel(screen.headerBgHolder, Fill(140, 0, 140, 24), "", kTitle.Sized(92).Outlined()));
    PopIn(screen.headerBgHolder, 0.1F);
}

// `stars` and `starPosition` receive the same objects in the same order, so an index fits both.
void AddStarSlots(GameOverUi& screen, Node body) {
    for (const auto& star : AddStars(body, Top(0, 26, 480, 132), 0, true).stars) {
        PopIn(star);
        screen.stars.emplace_back(star->gameObject);
        screen.starPosition.emplace_back(star->gameObject);
    }
}

void AddObjectives(GameOverUi& screen, Node body) {
    ObjectiveList list = AddObjectiveList(body, TopStrip(374, 264));
    // The ticks are hung on the lines' own holders, so this loop has to run before the objectives
    // are moved into the screen. The stars start hidden, and their order follows that of the
    // objectives.
    for (const auto& line : list.objectives) {
        Image& tick = Hidden(AddPicture(line->tickHolder, Sized(72, 72), "icons/star_on"));
        screen.objectiveTicks.emplace_back(tick.gameObject);
    }
    screen.objectives = std::move(list.objectives);
    screen.rewardsTexts = std::move(list.rewards);
}

// The cup is both hidden and scaled to nothing. Activating it alone shows nothing: its scale must
// be raised as well.
GameObject& AddCup(GameObject& root, std::string picture) {
    GameObject& cup = *Hidden(AddPicture(root, Sized(900, 900), std::move(picture))).gameObject;
    cup.SetLocalScale({});
    return cup;
}

}  // namespace

void BuildCareerResult(GameObject& root) {
    auto& screen = root.Add<GameOverUi>();
    Image& panel = AddPanel(root, Center(-390, -30, 980, 930));
    SlideIn(panel, {-260, 0});
    AddBanner(screen, panel);

    // The insets leave 892 by 810. The objectives end at 638 and the bottom row begins at 674,
    // while the prize and the button take 380 + 488 = 868 of the width.
    GameObject& body = AddNode(panel, "Body", Fill(44, 80, 44, 40));
    AddStarSlots(screen, body);
    screen.matchObjective = AddLabel(body, TopStrip(164, 60), "", kHeading);
    const Scoreline line = AddScoreline(body, TopStrip(232, 126));
    screen.currentScore = line.score;
    screen.oversCompleted = line.overs;
    screen.target = line.target;
    AddObjectives(screen, body);

    Image& prize = AddBox(body, BottomLeft(0, 0, 380, 136), BoxOf(Surface::Well));
    AddPicture(prize, Left(22, 0, 104, 104), "icons/coin_pile");
    AddLabel(prize, TopLeft(146, 14, 210, 38), "REWARD", kStrong.Sized(kLeastTextSize).Left().Tinted(kMuted));
    screen.rewardText = Named("Reward", AddLabel(prize, Fill(146, 48, 16, 6), "", kScore.Sized(68).Left()));
    screen.continueButton = AddButton(body, BottomRight(0, 8, 488, 128), "CONTINUE");
    screen.continueButton->onClick.Add(&screen, &GameOverUi::OnClickContinueToMainMenu);
}

// The two cups share the centre of the root, so they are meant to be shown one at a time.
void BuildCup(GameObject& root) {
    auto& screen = root.Add<CupShow>();
    screen.GameWinImage = AddCup(root, "rewards/cup_win");
    screen.GameLossImage = AddCup(root, "rewards/cup_loss");
}

}  // namespace brix::ui
