/*
 * Builds the career match: the shared match field in its single-player form, then the computer's
 * bowling on top of it, then the career camera. The field comes first because its root and its
 * delivered ball are what the bowling is attached to. The ball's one animator is shared by the
 * controller that bowls and the component that slows the ball on certain levels.
 */
#include "content/scenes/CricketSimScene.h"

#include "content/match/EventSwitch.h"
#include "content/match/MatchCameras.h"
#include "content/match/MatchField.h"
#include "content/match/Tuning.h"
#include "content/rigs/Props.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/delivery/ball/Ball2AnimController.h"
#include "game/delivery/ball/Ball2Controller.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/frame/scenes/SceneNames.h"

namespace brix {
namespace {

void AddComputerBowling(GameObject& parent, const DeliveredBall& ball) {
    GameObject& object = parent.AddChild("ComputerBowler");
    object.Add<DifficultyManager>();

    auto& controller = object.Add<Ball2Controller>();
    controller.ball2Parent = ball.frame;
    controller.ball2 = ball.mover;
    controller.animator = ball.animator;
    controller.ball2Anims = DeliveryClips::ByClipIndex();
    // The marker starts hidden, and the switch below can only hide it, so showing it is up to the
    // controller that holds it.
    controller.bounceIndicatorParent = Rigs::AddBounceMarker(&parent, "BounceMarker").gameObject;
    controller.bounceIndicatorParent->SetActive(false);
    // The game-over camera looks at the crease, where the last marker may still lie.
    object.Add<EventSwitch>(*controller.bounceIndicatorParent, EventSwitch::Events{},
                            EventSwitch::Events{EventID::EVENT_ANNOUNCE_GAME_OVER});
    ball.mover->Add<Ball2AnimController>();

    // Works on the same animator as the controller, so a slowed ball is the delivery itself and
    // not a copy. Which levels are slowed is read from the tuning.
    auto& slowMotion = parent.AddChild("Ball2AnimatorPauseTime").Add<Ball2AnimatorPauseTime>();
    slowMotion.ballAnim = ball.animator;
    slowMotion.pauseLevelData = Tuning::Get().delivery.slowedLevels;
}

void BuildCricketSimScene() {
    const MatchField field = MatchField::Build(GameMode::SinglePlayer);
    AddComputerBowling(*field.root, field.deliveredBall);
    AddCareerCamera();
}

}  // namespace

void RegisterCricketSimScene() {
    Scenes::Register(kCricketSimScene, &BuildCricketSimScene);
}

}  // namespace brix
