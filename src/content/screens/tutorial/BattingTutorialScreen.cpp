/*
 * Assembles the tutorial's pieces under one canvas and hands them to the components that drive
 * them. The Add functions create nodes under a given parent and fill in a component's public
 * fields, so nothing here runs per frame. What belongs to play hangs under GameplayUi; the lesson
 * panel and the phone card are added later, directly on the canvas, and so draw over it.
 * TutorialUiController is made first because the controls, the panel and the card are given to it.
 */
#include "content/screens/tutorial/BattingTutorialScreen.h"

#include "content/match/EventSwitch.h"
#include "content/screens/tutorial/CoachPanelLayout.h"
#include "content/screens/tutorial/GestureVideoPlayer.h"
#include "content/theme/Kit.h"
#include "engine/ui/Mask.h"
#include "game/tutorial/batting/BattingStages.h"
#include "game/tutorial/batting/coach/TutorialCoach.h"
#include "game/tutorial/batting/coach/TutorialCoachPanel.h"
#include "game/tutorial/batting/screen/TutorialUiController.h"
#include "game/tutorial/batting/screen/TutorialVideoController.h"

namespace brix {
namespace {

using namespace ui;

void AddPraise(GameObject& parent) {
    Text& praise = Hidden(AddLabel(parent, Top(0, 45, 1200, 170), "GREAT SHOT!", kHero.Tinted(kYellow)));
    PopIn(praise, 0.15F);
    // The switch sits on `parent` and not on the label, which starts hidden: contact with the bat
    // brings the praise up, and the start of a stage clears it.
    parent.Add<EventSwitch>(*praise.gameObject, EventSwitch::Events{EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT},
                            EventSwitch::Events{EventID::TUTORIAL_STAGE_START});
}

void AddHelpVideo(GameObject& parent) {
    constexpr float kMargin = 12;
    // The film plus a margin on each side: 544 by 294. Fill(kMargin) below takes the margin off
    // again, which leaves the player the 520 by 270 it is laid out for.
    constexpr Vector2 kSize = GestureVideoPlayer::kSize + Vector2{2 * kMargin, 2 * kMargin};
    constexpr Vector2 kPlace = TutorialVideoController::kWindowPosition;
    GameObject& holder = AddNode(parent, "HelpVideo", BottomLeft(0, 44, kSize.x, kSize.y));
    Image& window = AddBox(holder, Center(kPlace.x, kPlace.y, kSize.x, kSize.y), BoxOf(Surface::Panel));

    auto& controller = holder.Add<TutorialVideoController>();
    controller.rawImageObject = window.GetRect();
    controller.videoPlayer = GestureVideoPlayer::Add(AddNode(window, "Picture", Fill(kMargin)));
    AddBadge(window, TopLeft(24, -24, 170, 48), "HOW TO", kBlue);
    // Stages in this range that teach no shot are skipped and get no clip.
    for (int stage = BattingStage::kWelcome; stage <= BattingStage::kHighPull; ++stage) {
        if (!BattingStage::IsShotStage(stage)) continue;
        controller.clip[stage] = GestureVideoPlayer::ClipOf(stage, false);
        controller.singleJoystick_clip[stage] = GestureVideoPlayer::ClipOf(stage, true);
    }
}

/// The coach's face with a bubble that unrolls from behind it, along the top of the screen.
void AddPlayCoach(GameObject& parent) {
    constexpr float kHalfWidth = 960;
    // The frame's y is -kRestingY - kFromTop, so a child at y = kRestingY comes out 125 below the
    // top edge, whatever kRestingY is.
    constexpr float kFromTop = 125;
    constexpr Vector2 kOpen = TutorialCoach::kOpenBubble;
    // His places are measured from the middle of a 16:9 screen; that point is moved so that he rests at the top.
    const Place frame{{0, 1}, {0, 1}, {kHalfWidth, -TutorialCoach::kRestingY - kFromTop}, {}};
    GameObject& carrier = AddNode(AddNode(parent, "PlayCoach", frame), "Carrier", Center(-270, 0, 0, 0));
    GameObject& figure = Hidden(AddNode(carrier, "Varek"));
    PopIn(figure);

    Image& bubble = AddBox(figure, Center(0, 0, TutorialCoach::kClosedBubble.x, kOpen.y), BoxOf(Surface::Paper));
    // With its pivot on the left edge the bubble widens to the right only, and its start stays
    // behind the face, which is added later and so covers it.
    bubble.GetRect().pivot.x = 0;
    GameObject& opening = AddNode(bubble, "Opening");
    opening.Add<Mask>();
    AddPicture(figure, Sized(200, 200), "coach/face");

    auto& coach = carrier.Add<TutorialCoach>();
    // The label has the open bubble's width from the start, so its lines do not wrap anew while
    // the bubble widens. It begins at 108, just past the face's half width of 100.
    coach.instructionText = AddLabel(opening, Left(108, 0, kOpen.x - 128, kOpen.y), "", kHeading.Tinted(kNavy));
    coach.coachRectForAnimation = bubble.GetRect();
    coach.coachParentRectForAnimation = RectTransform::Of(carrier);
    coach.coachVarek = figure;
    coach.onboardingCoachInstructions = {
        {{std::to_string(BattingStage::kCongratulation), {{0, "Well played, CHAMP!"}}}}};
}

GameObject& AddCoachPanel(GameObject& canvas) {
    GameObject& root = AddNode(canvas, "CoachPanel");
    // The component goes on the canvas and its pictures under `root`, so hiding `root` does not
    // disable the component.
    auto& panel = canvas.Add<TutorialCoachPanel>();
    LayOutCoachPanel(root, panel, {"welcome", "point", "cheer"});
    // Needs LayOutCoachPanel to have run, as that sets the box dereferenced here.
    GameObject& box = *panel.InstructionBoxWithSliderRT->gameObject;
    panel.header = AddRibbon(box, Top(0, -48, 520, 84), "BATTING LESSON").gameObject->Parent();
    // At the end the box keeps out of the way of the celebrating batsman.
    panel.InstructionBoxWithSliderEndPosition = {AddNode(root, "CongratulationPlace", Bottom(330, 150, 0, 0)),
                                                 AddNode(root, "PhoneHintPlace", Bottom(330, 195, 0, 0))};
    return root;
}

GameObject& AddPhoneGuide(GameObject& canvas) {
    Image& card = Named("PhoneGuide", AddBox(canvas, Bottom(330, 350, 860, 620), BoxOf(Surface::Panel)));
    PopIn(card);
    AddPicture(card, Bottom(0, 4, 800, 500), "tutorial/phone");
    AddLabel(card, TopStrip(34, 70, 30), "With a mouse, just <color=yellow>click and drag</color>", kHeading.Sized(44));
    return *card.gameObject;
}

}  // namespace

Joystick& AddBattingTutorialScreen(const BattingTutorialSubjects& subjects) {
    GameObject& canvas = GameObject::Create("Canvas-Onboarding");
    MakeCanvas(canvas, 0);
    auto& controller = canvas.Add<TutorialUiController>();

    GameObject& gameplayUi = AddNode(canvas, "GameplayUi");
    AddPraise(gameplayUi);
    AddHelpVideo(gameplayUi);
    AddPlayCoach(gameplayUi);
    Joystick& movementStick = AddBattingTutorialControls(gameplayUi, controller, subjects);

    controller.coachPanel = AddCoachPanel(canvas);
    controller.guide2 = AddPhoneGuide(canvas);
    return movementStick;
}

}  // namespace brix
