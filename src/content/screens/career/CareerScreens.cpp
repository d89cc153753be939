/*
 * Builds the two popups with a level's details and registers them, along with the career map, as
 * screens. AddDetailsPopup makes what both share and works on their common LevelDetailsPopup: the
 * canvas, the title, the close and play buttons and the energy cost. Each builder then adds its
 * own content to the popup's body and hands the widgets to its own component.
 */
#include "content/screens/career/CareerScreens.h"

#include "content/screens/ScreenCatalogue.h"
#include "content/screens/bowling/BowlingTutorialScreens.h"
#include "content/screens/career/TappingHand.h"
#include "content/screens/economy/TopBars.h"
#include "content/screens/match/MatchWidgets.h"
#include "content/theme/Kit.h"
#include "game/meta/career/BowlingTutorialMatchDetailsUI.h"
#include "game/meta/career/MatchDetailsAnimsUi.h"
#include "game/meta/career/MatchDetailsUi.h"
#include "game/tutorial/common/TutorialObjectivesUi.h"

namespace brix {
namespace {

using namespace ui;

constexpr Vector2 kDetailsSize{1240, 850};
// Leaves 30 above the play button, which is 126 high. The height of 270 is what the tutorial's
// three objective rows need.
constexpr Place kObjectivesPlace = BottomStrip(156, 270, 20);
constexpr Place kPlayPlace = Bottom(0, 0, 460, 126);

void AddEnergyCost(Node parent, LevelDetailsPopup& details) {
    // Stands beside the play button, level with its middle: the button reaches 230 to the right of
    // the centre, the tag starts at 330 - 75 = 255, and 23 + 40 = 63 is half of 126.
    GameObject& panel = AddNode(parent, "EnergyCost", Bottom(330, 23, 150, 80));
    Image& tag = AddBox(panel, Sized(150, 80), BoxOf(Surface::Well));
    AddIconLabel(tag, Fill(10), "icons/energy", "-1");
    auto& animation = panel.Add<MatchDetailsAnimsUi>();
    animation.minusOneEnergy_Career = tag.GetRect();
    animation.minusOneEnergyCG_Career = GroupOf(tag);
    details.energyPanel = panel;
}

Popup AddDetailsPopup(GameObject& root, LevelDetailsPopup& details, std::string title) {
    MakeCanvas(root, kMenuPopupOrder);
    const Popup popup = AddPopup(root, std::move(title), kDetailsSize);
    RectTransform::Of(*popup.title.gameObject->Parent()).sizeDelta.x = 900;
    popup.close->onClick.Add(&details, &LevelDetailsPopup::CloseMatchDetails);
    Button& play = AddButton(popup.body, kPlayPlace, "Play", ButtonKind::Main, "icons/play");
    Pulse(play, 0.03F);
    play.onClick.Add(&details, &LevelDetailsPopup::OnClickPlay);
    AddEnergyCost(popup.body, details);
    return popup;
}

void BuildMatchDetails(GameObject& root) {
    auto& details = root.Add<MatchDetailsUi>();
    const Popup popup = AddDetailsPopup(root, details, "");
    details.matchName = popup.title;

    const Scoreline line = AddScoreline(popup.body, TopStrip(10, 150, 20));
    details.currentScore = line.score;
    details.oversCompleted = line.overs;
    details.target = line.target;
    details.matchObjective = Named("Chase", AddLabel(popup.body, TopStrip(180, 96), "", kHeading.Sized(54).Shadowed()));

    ObjectiveList list = AddObjectiveList(popup.body, kObjectivesPlace);
    details.objectives = std::move(list.objectives);
    details.rewardsTexts = std::move(list.rewards);
}

void BuildBowlingTutorialDetails(GameObject& root) {
    auto& details = root.Add<BowlingTutorialMatchDetailsUI>();
    const Popup popup = AddDetailsPopup(root, details, "Level 4 - Learn to Bowl");
    details.closeButton = popup.close;
    details.overlayImage = popup.dim;
    popup.dim.color.a = 0.3F;

    Image& card = AddBox(popup.body, TopStrip(10, 260, 20), BoxOf(Surface::Well));
    AddPicture(card, BottomLeft(30, 0, 250, 250), "figures/bowler");
    AddLabel(card, Fill(310, 34, 30, 150), "Your turn with the ball!", kHeading.Sized(56).Left().Tinted(kYellow));
    AddLabel(card, Fill(310, 110, 30, 30), "Choose pace or spin, swipe to bowl, and knock those stumps over.",
             kBody.Left());

    details.objectives = AddBowlingTutorialObjectives(AddNode(popup.body, "Objectives", kObjectivesPlace));
    for (const auto& row : details.objectives) {
        // Keeps rewardsTexts in the order of objectives, so that one index serves both. The label
        // of the goal leaves 200 free at the right, and the reward needs 12 + 180 = 192 of it.
        details.rewardsTexts.emplace_back(AddIconLabel(row, Right(12, 0, 180, 56), "icons/coin", ""));
    }
    // Added after the play button, so it is drawn over it. The hand taps the centre of this place,
    // 140 to the right and 85 up, which is inside the button's right half of 230 by 126.
    details.handTapAnimation = AddTappingHand(popup.body, Bottom(140, 10, 150, 150));
}

}  // namespace

void RegisterCareerScreens() {
    RegisterScreen(Screen::Home, &BuildCareerMap, "CareerMap");
    RegisterScreen(Screen::Match_Details, &BuildMatchDetails);
    RegisterScreen(Screen::BowlingTutorialMatch_Details, &BuildBowlingTutorialDetails);
}

}  // namespace brix
