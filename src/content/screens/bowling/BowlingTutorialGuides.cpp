/*
 * Builds the guides of the bowling tutorial, all hidden at first, and hands them to
 * TutorialBowlingUIController through its numbered fields. They come in three kinds: speeches that
 * dim the screen, asides that leave the controls in view while a hand shows the gesture, and
 * closing guides that cover the screen with a touch area. HandSweep animates itself, while the
 * step from one guide to the next is left to the controller.
 */
#include <cmath>

#include "content/screens/bowling/BowlingPanel.h"
#include "content/screens/bowling/BowlingTutorialScreens.h"
#include "content/theme/Kit.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "game/tutorial/bowling/TutorialBowlingUIController.h"
#include "game/tutorial/bowling/TutorialCupShow.h"

namespace brix::ui {
namespace {

constexpr float kHandSize = 150;
/// From the hand's fingertip to the middle of its picture.
constexpr Vector2 kHandFromTip{0.09F * kHandSize, -0.44F * kHandSize};

/// Shows a gesture over and over, until the player makes his own: its object slides from one share of the screen to
/// another, and rests a moment at each.
class HandSweep final : public Component {
public:
    HandSweep(Vector2 from, Vector2 to) : from(from), to(to) {}

private:
    void OnUpdate() override {
        constexpr float kSeconds = 1.8F;
        constexpr float kRestShare = 0.2F;
        // Wraps to stay below 1, so the hand jumps back to its start after each round of 1.8
        // seconds.
        phase = std::fmod(phase + Time::Delta() / kSeconds, 1.0F);
        // Only the opacity changes. An inactive object would get no updates and could not bring
        // itself back once the touch ends.
        GroupOf(*this).alpha = Input::Touches().empty() ? 1 : 0;
        RectTransform& rect = RectTransform::Of(*gameObject);
        // The first and last fifth of a round are rests: phase 0.1 stays at the start, 0.5 is
        // halfway, and 0.9 is already at the end. That makes 0.36 seconds of rest at each end and
        // 1.08 of movement. Moving the anchors keeps the path right in every window size.
        rect.anchorMin = rect.anchorMax = Lerp(from, to, math::InverseLerp(kRestShare, 1 - kRestShare, phase));
    }

    Vector2 from;
    Vector2 to;
    float phase = 0;
};

/// Its fingertip is at the centre of `place`.
GameObject& AddHand(Node parent, Place place) {
    GameObject& tip = AddNode(parent, "Hand", place);
    // The picture is shifted by (13.5, -66), which brings its fingertip to the centre of the node.
    // Moving or pulsing the node therefore keeps the tip on its target.
    AddPicture(tip, Center(kHandFromTip.x, kHandFromTip.y, kHandSize, kHandSize), "icons/hand");
    return tip;
}

GameObject& AddGuide(Node guides, std::string name) {
    return Hidden(AddNode(guides, std::move(name)));
}

/// The coach holds up play. A tap anywhere goes on: the button only says so.
Text& AddSpeech(GameObject& guide, std::string speech, std::string pose, std::string answer) {
    FadeIn(AddDim(guide));
    const Coach coach = AddCoach(guide, std::move(speech), std::move(pose));
    // The pop-in works on this holder, so it does not interfere with the button's own press
    // effect.
    GameObject& holder = AddNode(guide, "Answer", BottomLeft(1000, 170, 390, 128));
    PopIn(holder, 0.25F);
    Named("Next", AddButton(holder, Fill(), std::move(answer)));
    // Returned for a guide whose words are not known yet, as with the praise.
    return coach.speech;
}

/// The coach speaks from the corner, over his own head, and leaves the pitch and the controls free.
void AddAside(GameObject& guide, std::string speech) {
    constexpr float kBubbleWidth = 620;
    const Coach coach = AddCoach(guide, std::move(speech), "point");
    SetPlace(coach.figure, BottomLeft(0, 0, 480, 480));
    // Read before the move and put back after it, so that the bubble keeps its pivot at the new
    // place. The bubble starts at 510, just above the figure's height of 480.
    const Vector2 pivot = coach.bubble.GetRect().pivot;
    SetPlace(coach.bubble, BottomLeft(36, 510, kBubbleWidth, 0)).pivot = pivot;
    // Relies on the order of children that AddCoach gives the bubble. Another first child would be
    // moved instead.
    SetPlace(coach.bubble.gameObject->Child(0), BottomLeft(190, -18, 44, 44));
}

void AddButtonLesson(GameObject& guide) {
    AddAside(guide, "These buttons make the ball move. To begin with, tap <color=#E08A00>STRAIGHT</color>.");
    // Uses the same place as the real buttons, so the rim follows them if the tray is ever moved.
    GameObject& tray = AddNode(guide, "Tray", kDeliveryButtonsPlace);
    BoxStyle rim = FlatBox(kYellow.WithAlpha(0), 32);
    rim.borderWidth = 6;
    rim.borderColor = kYellow;
    // The negative inset makes the rim 4 units larger than the tray on each side, and its fill is
    // fully transparent, so the buttons stay visible.
    Pulse(AddBox(tray, Fill(-4), rim), 0.015F);
    // The fingertip points 20 right of the middle and 36 above the tray's bottom. That is on the
    // straight button, which reaches 66 to either side and from 22 to 194 in height.
    Pulse(AddHand(tray, Bottom(20, 36, 0, 0)), 0.2F);
}

void AddSwipeLesson(GameObject& guide) {
    constexpr Vector2 kBeforeStumps{0.505F, 0.6F};
    AddAside(guide,
             "<color=#E08A00>Drag the ball up</color> the pitch and let go. The red mark shows where it will bounce.");
    // The hand starts where the ball rests and sweeps up to 0.6 of the screen's height, the same
    // drag that the player has to make.
    AddHand(guide, At(kBallRest, {}, {})).Add<HandSweep>(kBallRest, kBeforeStumps);
}

void AddCup(GameObject& guide) {
    AddTouchArea(guide, "Blocker");
    // Hidden and scaled to nothing, so the cup can grow from zero once TutorialCupShow, which gets
    // it as GameWinImage, brings it on.
    GameObject& cup = Hidden(AddNode(guide, "Cup", Center(-430, 0, 900, 900)));
    cup.SetLocalScale({});
    AddPicture(cup, Fill(), "rewards/cup_win");
    guide.Add<TutorialCupShow>().GameWinImage = cup;
}

}  // namespace

void AddBowlingTutorialGuides(GameObject& canvas) {
    auto& guides = AddNode(canvas, "Guides").Add<TutorialBowlingUIController>();
    guides.guide1 = AddGuide(guides, "Welcome");
    AddSpeech(*guides.guide1, "A champion can bowl as well as bat.\nLet me show you how it is done!", "welcome",
              "LET'S GO");
    guides.guide2 = AddGuide(guides, "ButtonLesson");
    AddButtonLesson(*guides.guide2);
    guides.guide3 = AddGuide(guides, "SwipeLesson");
    AddSwipeLesson(*guides.guide3);
    guides.guide5 = AddGuide(guides, "Task");
    // The three wickets and five seconds are only words here. They have to be kept in step with
    // the rules of the tutorial by hand.
    AddSpeech(*guides.guide5,
              "Now take <color=#E08A00>3 wickets</color>! Land the ball close to the batsman, in line with the stumps. "
              "You have 5 seconds for each ball.",
              "explain", "GOT IT");
    guides.guide7 = AddGuide(guides, "Praise");
    // The speech is left empty, and the controller gets the text object to fill in.
    guides.guide7_text = AddSpeech(*guides.guide7, "", "cheer", "THANKS");
    guides.guide8 = AddGuide(guides, "Celebration");
    AddCup(*guides.guide8);
    guides.guide9 = AddGuide(guides, "Result");
    // Goes in before the result, so that the result's own controls lie above it and can still be
    // touched.
    AddTouchArea(guides.guide9, "Blocker");
    AddBowlingTutorialResult(*guides.guide9);
}

}  // namespace brix::ui
