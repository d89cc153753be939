/*
 * Moves the coach and changes his words as stages and stick events arrive. The bubble folds while
 * a stick is pressed, and Say opens it again with a new line. Attempts are counted through
 * isShotDown: a press sets it, and UpdateAttemptCount, reached from a stick release or a stage
 * start, uses it up.
 */
#include "game/tutorial/batting/coach/TutorialCoach.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

constexpr float kSlideSeconds = 0.2F;
constexpr float kBubbleSeconds = 0.1F;
constexpr float kLeftX = -783;

constexpr const char* kCalls[] = {"Hit the BALL!",  "Hit the BALL!",  "Come On CHAMP!",
                                  "Come On CHAMP!", "Come On CHAMP!", "Focus on the BALL..."};
constexpr int kMaxAttempts = std::ssize(kCalls);

}  // namespace

void TutorialCoach::OnEnable() {
    using enum EventID;
    Listen(this, TUTORIAL_STAGE_START, &TutorialCoach::TutorialStageStart_X);
    // A hit clears the count but not isShotDown, so a stick still held at contact is counted at
    // the next release or shot stage.
    Listen(this, TUTORIAL_BALL2_CONTACT_WITH_BAT, [this] { attemptCount = 0; });
    Listen(this, EVENT_ON_SHOT_JOYSTICK_DOWN, &TutorialCoach::EventOnShotJoystickDown);
    Listen(this, EVENT_ON_SHOT_JOYSTICK_UP, &TutorialCoach::EventOnShotJoystickUp);
    Listen(this, EVENT_ON_MOVEMENT_JOYSTICK_DOWN, &TutorialCoach::AnimateCoachRectIn);
    Listen(this, EVENT_ON_MOVEMENT_JOYSTICK_UP, &TutorialCoach::AnimateCoachRectOut);
    Tweens::LocalMove(*coachParentRectForAnimation->gameObject, Axis::Y, kRestingY, kSlideSeconds)
        .SetEase(Ease::Linear);
}

void TutorialCoach::TutorialStageStart_X(const Payload& stage) {
    currentTutorialStage = StageOf(stage);
    switch (currentTutorialStage) {
        case BattingStage::kFirstWalk:
            coachVarek->SetActive(true);
            Say("Move BATTER to \"X\"  ");
            break;
        case BattingStage::kSecondWalk: Say("Move BATTER to \"X\" "); break;
        case BattingStage::kFirstDrive: MoveCoachToLeft(); break;
        case BattingStage::kCongratulation:
            coachVarek->SetActive(false);
            // Written directly and not through Say, because the figure has just been hidden and
            // the bubble need not open.
            instructionText->text = onboardingCoachInstructions.GetMessgae(currentTutorialStage, attemptCount);
            break;
        default: break;
    }
    // At the first shot stage isShotDown still has its initial value, so this counts 1 and shows
    // the first call before any swing.
    if (BattingStage::IsShotStage(currentTutorialStage)) UpdateAttemptCount();
}

void TutorialCoach::EventOnShotJoystickDown() {
    isShotDown = true;
    AnimateCoachRectIn();
}

void TutorialCoach::EventOnShotJoystickUp() {
    if (BattingStage::IsShotStage(currentTutorialStage)) UpdateAttemptCount();
}

void TutorialCoach::UpdateAttemptCount() {
    if (!isShotDown) return;
    // With the opening call counted as 1, five swings without contact bring the count to 6, which
    // gives the last call and raises the event. Further swings stay at 6, since a higher count
    // would index past the end of kCalls, and raise the event again.
    attemptCount = std::min(attemptCount + 1, kMaxAttempts);
    Say(kCalls[attemptCount - 1]);
    if (attemptCount == kMaxAttempts) HalvEventHandler::TriggerEvent(EventID::EVENT_MAX_STAGE_ATTEMPT_REACHED);
    // Makes one press count once, even if both a release and a stage start follow it.
    isShotDown = false;
}

void TutorialCoach::Say(std::string line) {
    instructionText->text = std::move(line);
    AnimateCoachRectOut();
}

void TutorialCoach::ResizeBubble(Vector2 size) {
    Tweens::SizeDelta(*coachRectForAnimation, size, kBubbleSeconds).SetEase(Ease::Linear);
}

void TutorialCoach::MoveCoachToLeft() {
    // Changes just the horizontal place and keeps the current height, which belongs to the slide
    // started in OnEnable.
    coachParentRectForAnimation->SetAnchoredPosition({kLeftX, coachParentRectForAnimation->AnchoredPosition().y});
}

}  // namespace brix
