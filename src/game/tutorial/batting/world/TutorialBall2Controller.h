#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brix {

class Animator;
class Payload;

/// The ball that waits for the taught shot. The first one flies in and freezes; the later ones appear in place,
/// pulsing.
class TutorialBall2Controller : public Component {
public:
    static constexpr char kDeliveryTrigger[] = "DelivPull";

    Ref<Animator> _animator;
    /// Its first child is the ball itself.
    Ref<GameObject> ball2;

    void ToggleBall2(bool show);

private:
    void OnEnable() override;
    void TutorialStageStart_X(const Payload& announcement);
    Routine StartStage5();
    void PerformBallAnimation();

    Tween ballTween;
};

}  // namespace brix
