/*
 * Presents the ball that the player is to hit. Each stage announcement shows it for shot stages
 * and hides it otherwise. For the first drive an animated delivery is played and then frozen; for
 * the stages in the table the ball is set straight into place and pulses. The animator and the
 * direct placement both govern the ball, so the animator is off whenever the ball is placed by
 * hand.
 */
#include "game/tutorial/batting/world/TutorialBall2Controller.h"

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

struct PlacedBall {
    int stage;
    Vector3 position;
};

// World positions of the ball. The first drive is missing because its delivery animation brings
// the ball in.
constexpr PlacedBall kPlacedBalls[] = {
    {BattingStage::kHighCut, {0.62F, 1.8F, -0.5F}}, {BattingStage::kLastDrive, {0.1F, 0.65F, 1.12F}},
    {BattingStage::kCut, {0.81F, 1.1F, -0.46F}},    {BattingStage::kLowCut, {0.6F, 0.2F, -0.33F}},
    {BattingStage::kPull, {-0.5F, 0.9F, 1.15F}},    {BattingStage::kLowPull, {-0.5F, 0.5F, 1.37F}},
    {BattingStage::kHighPull, {-0.5F, 2, 1}},
};

constexpr float kDeliveryDelay = GlobalVariables::duration5_1 + 0.5F;
constexpr float kFlightSeconds = GlobalVariables::duration5_2 + 0.35F;
constexpr float kPulseScale = 10;
constexpr float kPulseSeconds = 0.3F;
constexpr int kPulseLoops = 6;

}  // namespace

void TutorialBall2Controller::OnEnable() {
    Listen(this, EventID::TUTORIAL_STAGE_START, &TutorialBall2Controller::TutorialStageStart_X);
}

void TutorialBall2Controller::ToggleBall2(bool show) {
    ball2->SetActive(show);
}

void TutorialBall2Controller::TutorialStageStart_X(const Payload& announcement) {
    const int stage = StageOf(announcement);
    ToggleBall2(BattingStage::IsShotStage(stage));
    if (stage == BattingStage::kFirstDrive) StartRoutine(StartStage5());
    for (const PlacedBall& placed : kPlacedBalls) {
        if (placed.stage != stage) continue;
        // An animator left running could write its own pose over the position set below.
        _animator->SetEnabled(false);
        ball2->Child(0).SetPosition(placed.position);
        PerformBallAnimation();
    }
}

// Two waits in turn: one until the delivery starts, one for its flight. Stopping the animator
// after the second leaves the ball hanging where the flight has brought it.
Routine TutorialBall2Controller::StartStage5() {
    co_await Seconds(kDeliveryDelay);
    _animator->SetTrigger(kDeliveryTrigger);
    co_await Seconds(kFlightSeconds);
    _animator->speed = 0;
    _animator->SetEnabled(false);
}

void TutorialBall2Controller::PerformBallAnimation() {
    // Built on first use and kept alive after it ends, so later stages replay the same tween. Six
    // yoyo loops of 0.3 s swell the ball to 10 and back three times in 1.8 s.
    if (!ballTween) {
        ballTween = Tweens::Scale(ball2->Child(0), kPulseScale, kPulseSeconds)
                        .SetLoops(kPulseLoops, LoopType::Yoyo)
                        .SetAutoKill(false);
    }
    ballTween.Restart();
}

}  // namespace brix
