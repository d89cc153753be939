/*
 * Builds the ground, figures, ball, effects and interface of the bowling lesson, and registers the
 * builder under the scene's name. Nearly everything hangs from one root object; the interface has
 * a canvas of its own. The delivered ball is made first and handed to the players, as the keeper
 * needs its mover, and the camera is made before the swipe pad, whose end point refers to it.
 * While the lesson runs, the batsman and the ball in the keeper's hands react to events and not to
 * direct calls.
 */
#include "content/scenes/BowlingTutorialScene.h"

#include <utility>

#include "content/match/EventSwitch.h"
#include "content/match/MatchField.h"
#include "content/rigs/Props.h"
#include "content/screens/bowling/BowlingPanel.h"
#include "content/screens/bowling/BowlingTutorialScreens.h"
#include "content/theme/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "game/batting/fielding/WicketKeeperController.h"
#include "game/delivery/input/BowlingPosRef.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/tutorial/bowling/BowlingTutorialSwipeInputHandler.h"
#include "game/tutorial/bowling/TutBowlingCamera.h"
#include "game/tutorial/bowling/TutBowlingController.h"
#include "game/tutorial/bowling/TutorialBall2AnimController.h"
#include "game/tutorial/bowling/TutorialBowlerController.h"
#include "game/tutorial/bowling/TutorialBowlingDeliveryManager.h"
#include "game/tutorial/bowling/TutorialBowlingIngameParticleController.h"
#include "game/tutorial/bowling/TutorialBowlingSoundManager.h"
#include "game/tutorial/bowling/TutorialStumpsCollisionHandler.h"

namespace brix {
namespace {

/// A swipe that reaches this point on the screen bowls the fullest length, which pitches just beyond it.
constexpr Vector3 kFullSwipePoint{0, 0, 0.6F};

// The bowler and the keeper wear the first, the batsman the second.
constexpr int kPlayersJersey = 0;
constexpr int kOpponentsJersey = 1;

/// Keeps all of the bowler in the picture at 4:3.
constexpr float kCelebrationHeading = -10;
// Where the closing camera, which looks away from the pitch, sees them.
constexpr Vector3 kConfettiPlace{-0.5F, 5, 25.5F};
// The first firework stands here and each further one is moved on by the spacing: (-20, 13, 33),
// then (-14, 13, 34.5), then (-8, 13, 36).
constexpr Vector3 kFirstFireworkPlace{-20, 13, 33};
constexpr Vector3 kFireworkSpacing{6, 0, 1.5F};

/// The batsman who is there to be bowled: he drives at every ball, always a moment after it has passed.
class LateSwing final : public Component {
    // The ball's release starts the swing, and the call for the next ball puts him back in his
    // stance.
    void OnEnable() override {
        Listen(this, EventID::EVENT_BOWLER_AT_RELEASE_FRAME,
               [this] { StartRoutine(Swing(gameObject->Get<Animator>())); });
        Listen(this, EventID::TUTORIAL_READY_TO_BOWL, [this] { gameObject->Get<Animator>()->SetTrigger("Idle"); });
    }

    // Timed from the release: the backlift comes at 0.5 s with the stick at 1, the stroke sets off
    // 0.8 s later, at 1.3 s, and the stick reaches -1 at 1.7 s. Shorter waits would bring the bat
    // down nearer to the ball's arrival.
    Routine Swing(Ref<Animator> body) {
        constexpr char kStick[] = "UpperBlendY";
        constexpr double kUntilBacklift = 0.5;
        constexpr double kUntilStroke = 0.8;
        constexpr float kStrokeSeconds = 0.4F;
        co_await Seconds(kUntilBacklift);
        body->SetFloat(kStick, 1);
        body->SetTrigger("Drives");
        co_await Seconds(kUntilStroke);
        // The routine ends as soon as the tween is started, so the callback keeps its own copies
        // of the animator reference and the parameter's name.
        Tweens::Value(*this, 1, -1, kStrokeSeconds, Unowned([body, kStick](float y) { body->SetFloat(kStick, y); }));
    }
};

// The figure must have a node called Body that carries a MeshRenderer. The texture is set on the
// shared material, not on a copy made for this figure.
void Dress(const GameObject& figure, int jerseyId) {
    Rigs::Node(figure, "Body").Get<MeshRenderer>()->SharedMaterial().texture = Rigs::JerseyTexture(jerseyId);
}

// Only the heading of the celebration view is changed here; its other angles keep the values that
// TutBowlingCamera gives them.
Camera& AddCamera(GameObject& root) {
    GameObject& object = root.AddChild("Main Camera");
    auto& camera = object.Add<Camera>();
    object.Add<TutBowlingCamera>().celebration.eulerRotation.y = kCelebrationHeading;
    return camera;
}

// The controller is given the visible ball and the animator, whereas the animation's component
// sits on the mover. The whole set is returned, since the keeper follows the mover too.
DeliveredBall AddBall(GameObject& root) {
    DeliveryClips::AddGamePlayDataManager(root);
    const DeliveredBall ball = DeliveredBall::Add(root, kTagBall2Parent);
    ball.mover->Add<TutorialBall2AnimController>();
    auto& controller = root.AddChild("BallController").Add<TutorialBall2Controller3>();
    controller.ball2 = ball.visible;
    controller.ball2Anim = ball.animator;
    controller.delivAnimHolderMaster = DeliveryClips::ByClipKey();
    return ball;
}

void AddPlayers(GameObject& root, const DeliveredBall& ball) {
    const BowlerRig bowler = AddBowlerFigure(root.AddChild("BowlerController").Add<TutorialBowlerController>());
    const BatsmanRig batsman = Rigs::AddBatsman(&root);
    batsman.batsman.object->Add<LateSwing>();
    // Each volume of the wicket gets its own handler, told which part it stands for, so that a hit
    // can be told apart by type.
    for (const auto& [type, volume] : Wicket::Add(root).stumps) {
        volume->Add<TutorialStumpsCollisionHandler>().stumpsCollisionType = type;
    }

    // This second ball starts hidden. The switch has no event that shows it, only one that hides
    // it again before the next delivery; showing it is left to the keeper, who receives it in
    // Init. The switch sits on the root because the ball itself is inactive at first.
    GameObject& takenBall = *Rigs::AddBall(&root, "TakenBall").gameObject;
    takenBall.SetActive(false);
    root.Add<EventSwitch>(takenBall, EventSwitch::Events{}, EventSwitch::Events{EventID::TUTORIAL_READY_TO_BOWL});
    WicketKeeperController& keeper = AddKeeper(root);
    keeper.Init(batsman.batsmanParent, root.AddChild("NoHitBall"), takenBall, ball.mover);

    Dress(*bowler.figure.object, kPlayersJersey);
    Dress(*keeper.gameObject, kPlayersJersey);
    Dress(*batsman.batsman.object, kOpponentsJersey);
}

void AddEffects(GameObject& root) {
    const StadiumEffects effects = StadiumEffects::Build(root);
    effects.confetti->gameObject->SetPosition(kConfettiPlace);
    // The exchange hands the current place to the firework and stores the next one, so the loop
    // works for however many fireworks there are.
    Vector3 place = kFirstFireworkPlace;
    for (const auto& firework : effects.fireworks)
        firework->gameObject->SetPosition(std::exchange(place, place + kFireworkSpacing));
    auto& particles = root.Add<TutorialBowlingIngameParticleController>();
    particles.fireworks = effects.fireworks;
    particles.confetti = effects.confetti;
    particles.batBallCollision = effects.contactBurst;
}

void AddInterface(GameObject& root, Camera& camera) {
    GameObject& canvas = GameObject::Create("Canvas_BowlingTutorial");
    ui::MakeCanvas(canvas, 0);

    auto& swipe = ui::AddNode(canvas, "SwipePad").Add<BowlingTutorialSwipeInputHandler>();
    ui::LayOutSwipePad(swipe, root);
    // The end point is an object in the world, under the root and not on the canvas, and needs the
    // camera to relate its place to the screen.
    swipe.endPosRef = root.AddChild("BowlingPosRef").Add<BowlingPosRef>();
    swipe.endPosRef->mainCamera = camera;
    swipe.endPosRef->gameObject->SetPosition(kFullSwipePoint);

    ui::LayOutDeliveryButtons(ui::AddNode(canvas, "DeliveryManager").Add<TutorialBowlingDeliveryManager>());
    ui::AddBowlingTutorialScoreboard(canvas);
    ui::AddBowlingTutorialGuides(canvas);
    ui::AddBowlingTutorialChoice(canvas);
}

// The nested calls fix the order: an argument is built before the function that takes it runs, so
// the ball precedes the players and the camera precedes the interface.
void BuildBowlingTutorialScene() {
    GameObject& root = GameObject::Create("BowlingTutorial");
    root.Add<TutorialBowlingSoundManager>();
    root.Add<TutBowlingController>();
    Ground::Add(root);
    AddPlayers(root, AddBall(root));
    AddEffects(root);
    AddInterface(root, AddCamera(root));
}

}  // namespace

void RegisterBowlingTutorialScene() {
    Scenes::Register(kBowlingTutorialScene, &BuildBowlingTutorialScene);
}

}  // namespace brix
