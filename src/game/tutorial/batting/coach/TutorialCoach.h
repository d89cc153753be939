#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/tutorial/batting/coach/OnboardingCoachInstructions.h"

namespace brix {

class Payload;
class RectTransform;
class Text;

/// The small coach who stays on screen during play. He says where to walk, and counts and answers each swing.
class TutorialCoach : public Component {
public:
    static constexpr Vector2 kOpenBubble{618, 112.6165F};
    static constexpr Vector2 kClosedBubble{95.4F, 112.6165F};
    /// The carrier's local height once it has slid into place.
    static constexpr float kRestingY = -397;

    Ref<Text> instructionText;
    /// The bubble.
    Ref<RectTransform> coachRectForAnimation;
    /// Carries figure and bubble.
    Ref<RectTransform> coachParentRectForAnimation;
    Ref<GameObject> coachVarek;
    OnboardingCoachInstructions onboardingCoachInstructions;

private:
    void OnEnable() override;

    void TutorialStageStart_X(const Payload& stage);
    void EventOnShotJoystickDown();
    void EventOnShotJoystickUp();
    void UpdateAttemptCount();

    void Say(std::string line);
    void AnimateCoachRectOut() { ResizeBubble(kOpenBubble); }
    void AnimateCoachRectIn() { ResizeBubble(kClosedBubble); }
    void ResizeBubble(Vector2 size);
    void MoveCoachToLeft();

    int currentTutorialStage = 0;
    /// Swings since the last contact.
    int attemptCount = 0;
    /// A press has not been counted yet. It starts set, so that the first shot stage opens with a call.
    bool isShotDown = true;
};

}  // namespace brix
