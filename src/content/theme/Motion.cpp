/*
 * Plays movements through Motion components, each of which passes a progress value to a pose
 * function that sets scale, alpha, offset or angle. Showing the object starts the tween afresh,
 * and hiding it applies the resting pose and kills the tween. PopIn and SlideIn are made of two
 * Motions on one object, a fade and their own movement.
 */
#include "content/theme/Motion.h"

#include "engine/ui/UiTweens.h"

namespace brix::ui {
namespace {

constexpr float kFadeSeconds = 0.16F;
constexpr float kPopSeconds = 0.28F;
constexpr float kPopFromScale = 0.8F;
constexpr float kSlideSeconds = 0.32F;
constexpr float kBreathSeconds = 0.7F;

/// Poses its object from progress 0 to 1 each time it is shown, and leaves it at rest when it is hidden.
class Motion final : public Component {
public:
    struct Timing {
        float seconds = 0;
        Ease ease = Ease::OutQuad;
        float delay = 0;
        bool endless = false;
        LoopType loop = LoopType::Restart;
    };

    Motion(Timing timing, Action<float> pose) : timing(timing), pose(std::move(pose)) {}

private:
    void OnEnable() override {
        // Applied at once, so that the widget does not stand at its final pose while the delay
        // runs.
        pose(0);
        tween = Tweens::Custom(*this, "", timing.seconds, nullptr, pose)
                    .SetEase(timing.ease)
                    .SetDelay(timing.delay)
                    .UseRealTime();
        if (timing.endless) tween.SetLoops(Tween::kForever, timing.loop);
    }

    void OnDisable() override {
        // A single movement rests at its end, an endless one at its start, where Pulse has the
        // normal scale.
        if (tween) pose(timing.endless ? 0 : 1);
        tween.Kill();
    }

    Timing timing;
    Action<float> pose;
    Tween tween;
};

template <class Pose>
void AddMotion(Node node, Motion::Timing timing, Pose pose) {
    GameObject& object = node.object;
    // The pose keeps a reference to the object that owns the Motion. It is mutable because
    // SlideIn's pose remembers its last progress.
    object.Add<Motion>(timing, Action<float>(&object, [&object, pose](float t) mutable { pose(object, t); }));
}

}  // namespace

void PopIn(Node node, float delay) {
    FadeIn(node, delay);
    // The scale is read when PopIn is called, so set it beforehand. OutBack overshoots 1, which a
    // clamped Lerp would cut off: progress 1.1 gives 1.02.
    AddMotion(node, {kPopSeconds, Ease::OutBack, delay}, [rest = node->LocalScale()](GameObject& object, float t) {
        object.SetLocalScale(rest * math::LerpUnclamped(kPopFromScale, 1, t));
    });
}

void FadeIn(Node node, float delay) {
    GroupOf(node);
    AddMotion(node, {kFadeSeconds, Ease::OutQuad, delay},
              [](GameObject& object, float t) { GroupOf(object).alpha = t; });
}

void SlideIn(Node node, Vector2 offset, float delay) {
    FadeIn(node, delay);
    // It moves by differences, so that it ends wherever the widget was put in the meantime.
    AddMotion(node, {kSlideSeconds, Ease::OutCubic, delay}, [offset, last = 1.0F](GameObject& object, float t) mutable {
        // With an offset of -200, progress 0 moves it by -200 and progress 0.25 gives back 50. At
        // 1 the steps add up to zero, and last is 1 again, ready for the next showing.
        object.SetAnchorOffset(object.AnchorOffset() + Vector3::From(offset * (last - t)));
        last = t;
    });
}

void Pulse(Node node, float growth) {
    AddMotion(node, {.seconds = kBreathSeconds, .ease = Ease::InOutSine, .endless = true, .loop = LoopType::Yoyo},
              [growth, rest = node->LocalScale()](GameObject& object, float t) {
                  // With the default growth, the scale swings between 1 and 1.05 times its resting
                  // value.
                  object.SetLocalScale(rest * (1 + growth * t));
              });
}

void Revolve(Node node, float secondsPerTurn) {
    AddMotion(node, {.seconds = secondsPerTurn, .ease = Ease::Linear, .endless = true},
              [](GameObject& object, float t) {
                  object.SetLocalEulerAngles({0, 0, -360 * t});
              });
}

}  // namespace brix::ui
