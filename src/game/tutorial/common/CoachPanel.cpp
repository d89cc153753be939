/*
 * Builds the coach's entrance and his instruction box from two separate tween sequences, so the
 * box can be reset without stopping the coach. The methods are building blocks for derived panels,
 * and the callbacks of AnimateCoach and AnimateBox let one part follow another. Each of the two
 * kills its own earlier sequence before it starts a new one.
 */
#include "game/tutorial/common/CoachPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace brix {
namespace {

constexpr Vector2 kOffStage{-579.2F, -1078};
constexpr float kDimAlpha = 0.9F;
constexpr float kDimSeconds = 1;
constexpr float kStepInSeconds = 0.5F;
constexpr float kBoxFadeSeconds = 0.5F;

}  // namespace

void CoachPanel::ShowPose(int pose) {
    // An index outside the list, such as -1, hides every pose.
    for (int i = 0; i < std::ssize(coachHolder); ++i) coachHolder[static_cast<std::size_t>(i)]->SetActive(i == pose);
}

void CoachPanel::ResetCoach() {
    panelBGCG->alpha = 0;
    coachRectForAnimation->SetAnchoredPosition(kOffStage);
}

void CoachPanel::ResetBox() {
    // Killed first, or a running fade or fill would write over the values set below.
    boxTweener.Kill();
    GameObject& box = *InstructionBoxWithSliderRT->gameObject;
    box.SetActive(false);
    box.SetLocalScale(Vector3::One());
    box.SetLocalRotation({});
    InstructionBoxWithSliderCG->alpha = 0;
    InstructionBoxWithSlider->minValue = 0;
    // With this range `fillTo` is a fraction: 0.5 fills half the bar.
    InstructionBoxWithSlider->maxValue = 1;
    InstructionBoxWithSlider->SetValue(0);
}

void CoachPanel::AnimateCoach(Dimming dimming, Action<> onArrived) {
    tweener.Kill();
    tweener = Sequence(*this);
    // The fade is a step of the sequence and holds the coach back: he arrives after 1.5 seconds,
    // against 0.5 in the other modes.
    if (dimming == Dimming::Gradual) tweener.Append(Tweens::Fade(*panelBGCG, kDimAlpha, kDimSeconds));
    if (dimming == Dimming::AtOnce) panelBGCG->alpha = kDimAlpha;
    const Vector3 rest = coachRectForAnimationEndPosition->gameObject->Position();
    tweener.Append(Tweens::Move(*coachRectForAnimation->gameObject, rest, kStepInSeconds).SetEase(Ease::InOutBack));
    tweener.OnComplete(std::move(onArrived));
}

void CoachPanel::AnimateBox(float fillSeconds, float fillTo, Action<> onFilled) {
    InstructionBoxWithSliderRT->gameObject->SetActive(true);
    InstructionBoxWithSlider->SetValue(0);
    boxTweener.Kill();
    boxTweener = Sequence(*this);
    boxTweener.Append(Tweens::Fade(*InstructionBoxWithSliderCG, 1, kBoxFadeSeconds));
    if (fillSeconds <= 0) return;
    // The bar waits for the fade, so a fill of 3 seconds calls `onFilled` after 3.5.
    boxTweener.Append(Tweens::SliderValue(*InstructionBoxWithSlider, fillTo, fillSeconds));
    boxTweener.OnComplete(std::move(onFilled));
}

void CoachPanel::StopAnimations() {
    tweener.Kill();
    boxTweener.Kill();
}

}  // namespace brix
