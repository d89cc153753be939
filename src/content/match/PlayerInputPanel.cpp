/*
 * Builds the batter's on-screen controls and connects them to one `JoystickDecider`.
 * `AddShotSticks` makes two shot sticks, a single one and one for three buttons;
 * `AddPlayerInputPanel` adds the shot buttons, the movement stick and the force bar. Each stick's
 * touch area carries a `PointerRelay`, which tells the decider of the release. The order of the
 * calls matters twice: the shot buttons are built on the three-button stick, and the movement
 * stick must lie in front of the single one.
 */
#include "content/match/PlayerInputPanel.h"

#include "content/theme/Basics.h"
#include "engine/ui/ArrowKeyFinger.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/batting/input/BatterForceFeedbackUi.h"
#include "game/batting/input/FixedJoystick.h"
#include "game/batting/input/FloatingJoystick.h"
#include "game/batting/input/FloatingJoystickInputHandler.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/batting/input/MovementJoystickVisibilityController.h"
#include "game/batting/input/PointerRelay.h"
#include "game/batting/input/ShotJoystickVisibilityController.h"

namespace brix {
namespace {

using namespace ui;

constexpr float kMovementAreaSize = 520;
constexpr float kMovementBaseSize = 290;
constexpr float kShotButtonSize = 200;
constexpr Vector2 kBottomRight{1, 0};

Place Square(float size, Vector2 offset = {}) {
    return Center(offset.x, offset.y, size, size);
}

/// Gives a stick's touch area its base and handle, and reports its release.
template <class Stick>
Stick& AddStick(Graphic& area, Place basePlace, std::string baseSprite, std::string handleSprite, Action<> onUp) {
    // The base is a child of the area and the handle a child of the base, so a base that moves
    // takes its handle along.
    Image& base = Named("Background", AddPicture(area, basePlace, std::move(baseSprite)));
    base.fit = ImageFit::Stretch;
    auto& stick = area.gameObject->Add<Stick>();
    stick.background = base.GetRect();
    stick.handle = Named("Handle", AddPicture(base, Square(kRestingHandleSize), std::move(handleSprite))).GetRect();
    // Beside the stick on the area's object, where `AddMovementStick` finds it again to add a
    // press action; the shot sticks leave that out here.
    auto& relay = area.gameObject->Add<PointerRelay>();
    relay.stick = stick;
    relay.onUp = std::move(onUp);
    return stick;
}

void AddMovementStick(JoystickDecider& decider) {
    Graphic& area =
        AddTouchArea(decider, "FixedJoystick_PlayerMovement", BottomLeft(20, 40, kMovementAreaSize, kMovementAreaSize));
    GameObject& object = *area.gameObject;
    decider.movementJoystick =
        AddStick<FixedJoystick>(area, Square(kMovementBaseSize), "sticks/base_move", "sticks/knob_move",
                                {&decider, &JoystickDecider::MovementPointerUp});
    object.Get<PointerRelay>()->onDown = {&decider, &JoystickDecider::MovementPointerDown};
    // Half the base's width, so that a key pushes the stick as far as the rim: 290 / 2 = 145.
    object.Add<ArrowKeyFinger>().reach = kMovementBaseSize / 2;

    auto& visibility = object.Add<MovementJoystickVisibilityController>();
    visibility.movementJoystick = GroupOf(area);
    visibility.movementJoystickHandle = decider.movementJoystick->handle->gameObject->Get<Image>();
    visibility.movementJoystickHandleSprite = {{{"sticks/knob_move"}, {"sticks/knob_move_active"}}};
}

void AddSingleShotStick(JoystickDecider& decider) {
    GameObject& holder = AddNode(decider, "SingleButton_ShotJoystick");
    Graphic& area = AddTouchArea(holder, "Floating Joystick");
    // Position and size come from the constants of `FloatingJoystick2`, so that the base starts
    // where the class takes it to rest.
    const Place base{kBottomRight, kBottomRight, FloatingJoystick2::defaultPosition,
                     Vector2{1, 1} * FloatingJoystick2::kRestingBaseSize};
    decider.singleJoystickHolder = holder;
    decider.singleJoystick = AddStick<FloatingJoystick2>(area, base, "sticks/base", "sticks/knob",
                                                         {&decider, &JoystickDecider::ShotPointerUp});

    auto& handler = holder.Add<FloatingJoystickInputHandler>();
    handler.floatingJoystick = decider.singleJoystick;
    handler.joystickDecider = decider;
    handler.shotJoystickCg = GroupOf(holder);
    handler.backgroundSprite = {{{"sticks/base"}, {"sticks/base_active"}}};
    handler.handleSprite = {{{"sticks/knob"}, {"sticks/knob_active"}}};
}

void AddThreeButtonShotStick(JoystickDecider& decider) {
    GameObject& holder = AddNode(decider, "ThreeButton_ShotJoystick");
    Graphic& area = AddTouchArea(holder, "FloatingJoystick_BattingInput", BottomRight(60, 40, 800, 720));
    decider.threeButtonJoystickHolder = holder;
    decider.threeButtonJoystick =
        AddStick<FloatingJoystick>(area, Square(FloatingJoystick2::kRestingBaseSize), "sticks/base_plain",
                                   "sticks/drive_glow", {&decider, &JoystickDecider::ShotPointerUp});
    // Replaces the resting size that `AddStick` gave: this handle has its pressed size from the
    // start.
    decider.threeButtonJoystick->handle->SetSize(Vector2{1, 1} * kPressedHandleSize);

    // The pictures point the other way for the front camera.
    decider.threeButtonJoystick->handle->gameObject->SetLocalScale({-1, 1, 1});
}

// Call it after `AddThreeButtonShotStick`, whose holder and stick it uses. Offsets count from the
// area's centre: Pull at x = -220 and 200 wide covers -320 to -120, Cut covers 120 to 320 and
// Drive -96 to 104, so the buttons do not overlap and stay inside the area's width of 800.
void AddShotButtons(JoystickDecider& decider) {
    GameObject& holder = *decider.threeButtonJoystickHolder;
    const FloatingJoystick& area = *decider.threeButtonJoystick;
    // Each button lies where its stroke begins, and its arrow points the way to sweep.
    const auto addButton = [&](std::string name, Vector2 offset, std::string sprite) {
        return Ref(
            &GroupOf(Named(std::move(name), AddPicture(area, Square(kShotButtonSize, offset), std::move(sprite)))));
    };
    auto& visibility = holder.Add<ShotJoystickVisibilityController>();
    visibility.pullShot = addButton("Pull", {-220, -50}, "sticks/pull");
    visibility.cutShot = addButton("Cut", {220, -50}, "sticks/cut");
    visibility.driveShot = addButton("Drive", {4, 170}, "sticks/drive");
    // The handle is mirrored too, so the Pull and Cut glow pictures face the same way as their
    // buttons.
    for (const auto& button : {visibility.pullShot, visibility.cutShot}) button->gameObject->SetLocalScale({-1, 1, 1});
    visibility.handle = decider.threeButtonJoystick->handle->gameObject->Get<Image>();
    visibility.pullGlowSprite = {"sticks/pull_glow"};
    visibility.cutGlowSprite = {"sticks/cut_glow"};
    visibility.driveGlowSprite = {"sticks/drive_glow"};
}

void AddForceBar(GameObject& panel) {
    GameObject& holder = AddNode(panel, "BatterForceFeedback", Right(40, 120, 44, 320));
    AddBox(holder, Fill(), {.radius = 22}).color = Color{0, 0, 0, 0.5F};
    auto& feedback = holder.Add<BatterForceFeedbackUi>();
    // Inset by 6 on each side: a holder 44 wide leaves 32, and both corner radii are half their
    // box's width, 22 and 16, so the ends are round.
    feedback.fillBar = AddBox(holder, Fill(6), {.radius = 16});
    feedback.fillBar->fillDirection = FillDirection::Up;
    // Empty, to match the label's starting 0.
    feedback.fillBar->fillAmount = 0;
    feedback.speedValue = AddLabel(holder, Top(0, -60, 100, 56), "0");
}

}  // namespace

// Enough for a scene that needs only the shot sticks: the movement stick, the buttons and the
// force bar stay out, and `movementJoystick` is not set here.
JoystickDecider& AddShotSticks(GameObject& gameplayUi) {
    GameObject& panel = AddNode(gameplayUi, "PlayerInputPanel");
    auto& decider = panel.Add<JoystickDecider>();
    AddSingleShotStick(decider);
    AddThreeButtonShotStick(decider);
    return decider;
}

JoystickDecider& AddPlayerInputPanel(GameObject& gameplayUi) {
    JoystickDecider& decider = AddShotSticks(gameplayUi);
    AddShotButtons(decider);
    // In front of the single stick, which takes a swipe anywhere else.
    AddMovementStick(decider);
    AddForceBar(*decider.gameObject);
    return decider;
}

}  // namespace brix
