#include "content/scenes/MultiplayerMatchScene.h"

#include "content/match/EventSwitch.h"
#include "content/match/MatchCameras.h"
#include "content/match/MatchField.h"
#include "content/screens/bowling/BowlingPanel.h"
#include "content/screens/loading/TransitionOverlays.h"
#include "content/theme/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "game/delivery/ball/Ball2Controller3.h"
#include "game/delivery/input/BowlingDeliveryManager.h"
#include "game/delivery/input/BowlingSwipeInputHandler.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/screens/HideUiOnGameOver.h"
#include "game/match/room/BatObserver.h"

namespace brix {
namespace {

constexpr int kBehindScreens = -1;
/// Of the handler's reference height: a full swipe is about a third of the screen.
constexpr float kFullSwipeHeight = 130;
/// A good length just outside the off stump, in every window: neither a gift nor a wicket for a player who is away.
constexpr DefaultSwipeData kDefaultSwipe{
    .defaultAngle = 2, .defaultDistance = 270, .defaultSwipeSide = SwipeType::RightSide};

void AddBall(GameObject& root, const DeliveredBall& ball) {
    DeliveryClips::AddGamePlayDataManager(root);
    auto& controller = root.AddChild("Ball2Controller3").Add<Ball2Controller3>();
    controller.ball2 = ball.mover;
    controller.ball2Anim = ball.animator;
    controller.delivAnimHolderMaster = DeliveryClips::ByClipKey();
}

/// On a canvas of the scene, as the HUD hears nothing while a popup hides it.
void AddBowlingControls(GameObject& root) {
    GameObject& canvas = GameObject::Create("Canvas_Bowling");
    ui::MakeCanvas(canvas, kBehindScreens);
    canvas.Add<HideUiOnGameOver>();

    auto& swipe = ui::AddNode(canvas, "SwipePad").Add<BowlingSwipeInputHandler>();
    ui::LayOutSwipePad(swipe, root);
    swipe.bowlingInputRefLength = RectTransform::Of(ui::AddNode(swipe, "RefLength", ui::Sized(0, kFullSwipeHeight)));
    swipe.defaultSwipeData = kDefaultSwipe;

    auto& buttons = ui::AddNode(canvas, "DeliveryManager").Add<BowlingDeliveryManager>();
    ui::LayOutDeliveryButtons(buttons);
    canvas.Add<EventSwitch>(*buttons.mainContainer, EventSwitch::Events{},
                            EventSwitch::Events{EventID::EVENT_END_OF_INNINGS});
}

void BuildMultiplayerMatchScene() {
    const MatchField field = MatchField::Build(GameMode::Multiplayer);
    AddBall(*field.root, field.deliveredBall);
    // Not on the bat itself, which would keep the other player's last pose as an offset after the sides swap.
    field.striker.rig.bat->AddChild("BatPose").Add<BatObserver>();
    AddTwoPlayerCamera();
    AddBowlingControls(*field.root);
    AddBallTransition();
}

}  // namespace

void RegisterMultiplayerMatchScene() {
    Scenes::Register(kMultiplayerMatchScene, &BuildMultiplayerMatchScene);
}

}  // namespace brix
