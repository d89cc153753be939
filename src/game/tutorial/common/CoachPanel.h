#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brix {

class CanvasGroup;
class RectTransform;
class Slider;
class Text;

/// What every tutorial's coach panel does: the background dims, the coach steps in, a box fades in with his line, and
/// a bar in the box fills while it is read.
class CoachPanel : public Component {
public:
    Ref<CanvasGroup> panelBGCG;
    Ref<RectTransform> coachRectForAnimation;
    Ref<RectTransform> coachRectForAnimationEndPosition;
    Ref<RectTransform> InstructionBoxWithSliderRT;
    Ref<CanvasGroup> InstructionBoxWithSliderCG;
    Ref<Slider> InstructionBoxWithSlider;
    Ref<Text> instructionText;
    /// The coach's poses.
    std::vector<Ref<GameObject>> coachHolder;

protected:
    enum class Dimming { Gradual, AtOnce, None };

    /// Hides every other pose.
    void ShowPose(int pose);
    /// Clears the background and puts the coach out of sight.
    void ResetCoach();
    /// Leaves the box hidden and transparent, with an empty bar.
    void ResetBox();
    void AnimateCoach(Dimming dimming, Action<> onArrived);
    /// Fades the box in, then fills its bar up to `fillTo`. With no time to fill in, the bar stays empty and `onFilled`
    /// is never called.
    void AnimateBox(float fillSeconds, float fillTo = 1, Action<> onFilled = {});
    /// Stops the entrance and the bar where they are.
    void StopAnimations();

    void OnDisable() override { StopAnimations(); }

private:
    Sequence tweener;
    Sequence boxTweener;
};

}  // namespace brix
