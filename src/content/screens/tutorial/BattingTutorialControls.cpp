/*
 * Puts together the sticks and the gesture guides of the batting tutorial and hands them to
 * TutorialUiController. AddShotSticks supplies the panel that the later steps extend, so it has to
 * come first; the aids for the shot stick, the movement stick and the guides follow. While the
 * tutorial runs, WalkAim re-aims the walking hands each frame, and SweepHeight adjusts the cut and
 * pull hands whenever a stage starts.
 */
#include "content/screens/tutorial/BattingTutorialControls.h"

#include "content/match/PlayerInputPanel.h"
#include "content/screens/tutorial/GestureLoop.h"
#include "content/theme/Kit.h"
#include "engine/ui/ArrowKeyFinger.h"
#include "game/batting/input/FloatingJoystick.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/tutorial/batting/BattingStages.h"
#include "game/tutorial/batting/screen/TutorialFloatingJoystickPosition.h"
#include "game/tutorial/batting/screen/TutorialJoystickDecider.h"
#include "game/tutorial/batting/screen/TutorialMovementJoystick.h"
#include "game/tutorial/batting/screen/TutorialMovementJoystickVisibilityController.h"
#include "game/tutorial/batting/screen/TutorialShotJoystickArrowUi.h"
#include "game/tutorial/batting/screen/TutorialShotJoystickVisibilityController.h"
#include "game/tutorial/batting/screen/TutorialUiController.h"

namespace brix {
namespace {

using namespace ui;

constexpr Vector2 kMovementStickCentre{330, 350};
constexpr float kMovementBaseSize = 330;
// Anchored to the lower left corner and twice as large as the centre's offset, so that the area,
// 660 by 700, reaches exactly into the corner.
constexpr Place kMovementPlace{{0, 0}, {0, 0}, kMovementStickCentre, kMovementStickCentre * 2};
constexpr Place kShotPlace{{1, 0}, {1, 0}, FloatingJoystick2::defaultPosition, {900, 740}};
constexpr float kHandSize = 190;

/// Each family lies where its stroke begins. The three-button stick takes a press dead above its centre for no button.
constexpr Vector2 kPullStart{-230, 0};
constexpr Vector2 kCutStart{230, 0};
constexpr Vector2 kDriveStart{2, 230};

/// Keeps a guide's drag pointing the way that the batsman has to go, from wherever he has strayed to.
class WalkAim : public Component {
public:
    WalkAim(GameObject& batsman, GameObject& mark) : batsman(batsman), mark(mark) {}

private:
    // Aims at once, so that a guide just enabled does not start with an old direction.
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        const Vector3 way = mark->Position() - batsman->Position();
        // Both axes are turned round between the ground and the stick. A mark 3 units away along
        // negative z gives (0, 3), then (0, 1), then (0, 165): a drag straight up to the rim of
        // the base. Only the direction counts, so the drag is as long for a near mark as for a far
        // one.
        gameObject->Get<GestureLoop>()->to = Vector2{-way.x, -way.z}.Normalized() * kMovementBaseSize / 2;
    }

    Ref<GameObject> batsman;
    Ref<GameObject> mark;
};

/// Raises or lowers the end of a guide's drag in the stages whose ball is high or low.
class SweepHeight : public Component {
public:
    // Read when a stage starts and not when the component is enabled, so it can be filled after
    // the component is added.
    std::vector<Ref<GestureLoop>> hands;

private:
    void OnEnable() override {
        Listen(this, EventID::TUTORIAL_STAGE_START, [this](const Payload& announcement) {
            constexpr float kReach = 200;
            // Changes the height only and leaves the sideways sweep alone. A level of 1 ends the
            // drag 200 above the centre, -1 ends it 200 below, and 0 keeps it flat.
            for (const auto& hand : hands) hand->to.y = kReach * BattingStage::BallLevel(StageOf(announcement));
        });
    }
};

/// A hand over a stick, and what it is doing in words, on a pill `captionY` above the stick's centre.
GestureLoop& AddGuide(GameObject& guides, std::string name, Place stick, std::string caption, float captionY) {
    GameObject& guide = AddNode(guides, std::move(name), stick);
    FadeIn(guide);
    BoxStyle pill = BoxOf(Surface::Panel);
    pill.radius = 44;
    pill.borderColor = kYellow;
    AddLabel(AddBox(guide, Center(0, captionY, 580, 88), pill), Fill(24, 0, 24, 0), std::move(caption),
             kHeading.Sized(44));
    // The loop sits on a hand object below the guide. Callers go up to the parent when they need
    // the guide with its caption.
    return GestureLoop::Add(guide, kHandSize);
}

GameObject& AddWalkGuide(GameObject& guides, std::string name, GameObject& batsman, GameObject& mark) {
    GameObject& hand =
        *AddGuide(guides, std::move(name), kMovementPlace, "Drag and <color=yellow>HOLD</color> to walk", 250)
             .gameObject;
    // Must be on the same object as the GestureLoop, which WalkAim looks up on its own object.
    hand.Add<WalkAim>(batsman, mark);
    return *hand.Parent();
}

GameObject& AddShotGuide(GameObject& guides, std::string name, std::string caption, Vector2 start) {
    GestureLoop& hand = AddGuide(guides, std::move(name), kShotPlace, std::move(caption), 370);
    hand.from = start;
    // Carries the drag through the centre and 80% of the way out on the other side: a cut from
    // (230, 0) ends at (-184, 0).
    hand.to = -start * 0.8F;
    return *hand.gameObject->Parent();
}

Joystick& AddMovementStick(JoystickDecider& panel) {
    // The touch area is much larger than the base drawn in it, 660 by 700 against 330 by 330, so a
    // press need not hit the picture.
    GameObject& area = *AddTouchArea(panel, "FixedJoystick_PlayerMovement", kMovementPlace).gameObject;
    Image& base = AddPicture(area, Sized(kMovementBaseSize, kMovementBaseSize), "sticks/base");
    Image& handle = AddPicture(base, Sized(0, 0), "sticks/knob_move");
    PopIn(base);

    auto& bridge = area.Add<TutorialJoystickDecider>();
    auto& stick = area.Add<TutorialMovementJoystick>();
    stick.background = base.GetRect();
    stick.handle = handle.GetRect();
    // Presses and releases go through the bridge on the same object, which therefore has to be
    // added before they are bound.
    stick.onDown = {&bridge, &TutorialJoystickDecider::MovementPointerDown};
    stick.onUp = {&bridge, &TutorialJoystickDecider::MovementPointerUp};
    panel.movementJoystick = stick;
    // Half of the base, 165, is also the length of the drag that WalkAim shows.
    area.Add<ArrowKeyFinger>().reach = kMovementBaseSize / 2;

    auto& look = area.Add<TutorialMovementJoystickVisibilityController>();
    look.movementJoystickHandle = handle;
    look.movementJoystickHandleSprite = {{{"sticks/knob_move"}, {"sticks/knob_move_active"}}};
    return stick;
}

// Adds arrows and shot pictures only to the stick that the configuration selects; the other holder
// gets none.
void AddShotAids(JoystickDecider& panel, TutorialUiController& controller) {
    const bool isSingle = HalvaneConfig::USE_SINGLE_JOYSTICK;
    GameObject& holder = *(isSingle ? panel.singleJoystickHolder : panel.threeButtonJoystickHolder);
    // The cast names the common base, so that the conditional can yield a reference to either kind
    // of stick.
    const Joystick& stick = isSingle ? static_cast<Joystick&>(*panel.singleJoystick) : *panel.threeButtonJoystick;
    GameObject& aids = AddNode(holder, "ShotAids", kShotPlace);
    PopIn(aids);

    auto& arrows = panel.gameObject->Add<TutorialShotJoystickArrowUi>();
    arrows.straightArrow = AddPicture(aids, Sized(170, 170), "tutorial/arrow").GetRect();
    arrows.leftToRightTopArrow = AddPicture(aids, Sized(170, 170), "tutorial/curved_arrow").GetRect();

    const auto addFamily = [&](Vector2 place, std::string sprite) {
        const float size = isSingle ? 140 : 190;
        Image& family = AddPicture(aids, Center(place.x, place.y, size, size), std::move(sprite));
        // A negative x scale mirrors the picture left to right. The handle gets the same treatment
        // below, so the two face the same way.
        family.gameObject->SetLocalScale({-1, 1, 1});
        return Ref(&family);
    };
    controller.leftShot = addFamily(kPullStart, "sticks/pull");
    controller.rightShot = addFamily(kCutStart, "sticks/cut");
    controller.straightShot = addFamily(kDriveStart, "sticks/drive");

    auto& look = holder.Add<TutorialShotJoystickVisibilityController>();
    // Takes the pictures back from the controller, so the three assignments above have to come
    // first.
    look.leftShot = controller.leftShot->gameObject;
    look.rightShot = controller.rightShot->gameObject;
    look.straightShot = controller.straightShot->gameObject;
    look.handle = stick.handle->gameObject->Get<Image>();
    look.handle->gameObject->SetLocalScale({-1, 1, 1});
    look.pullGlowSprite = {"sticks/pull_glow"};
    look.cutGlowSprite = {"sticks/cut_glow"};
    look.driveGlowSprite = {"sticks/drive_glow"};
}

/// Puts the three buttons where the single stick rests, so that one set of guides serves both.
void PlaceThreeButtonStick(GameObject& area) {
    auto& position = area.Add<TutorialFloatingJoystickPosition>();
    position.anchorPos = kShotPlace.position;
    position.width = kShotPlace.sizeDelta.x;
    position.height = kShotPlace.sizeDelta.y;
    position.bgAnchorPos = {};
}

}  // namespace

Joystick& AddBattingTutorialControls(GameObject& gameplayUi, TutorialUiController& controller,
                                     const BattingTutorialSubjects& subjects) {
    JoystickDecider& panel = AddShotSticks(gameplayUi);
    PlaceThreeButtonStick(*panel.threeButtonJoystick->gameObject);
    AddShotAids(panel, controller);
    Joystick& movementStick = AddMovementStick(panel);
    // The controller gets the movement stick and both shot holders, whichever of the two is in
    // use.
    controller.leftJoystick = movementStick.gameObject;
    controller.rightSingleButtonJoystick = panel.singleJoystickHolder;
    controller.rightThreeButtonJoystick = panel.threeButtonJoystickHolder;

    GameObject& guides = AddNode(gameplayUi, "Guides");
    // Both walks follow the same batsman and differ only in the mark they lead him to.
    controller.guide3 = AddWalkGuide(guides, "FirstWalk", *subjects.batsman, *subjects.firstMark);
    controller.guide4 = AddWalkGuide(guides, "SecondWalk", *subjects.batsman, *subjects.secondMark);
    controller.guideDrive = AddShotGuide(guides, "Drive", "Drag <color=yellow>DOWN</color> to drive", kDriveStart);
    controller.guideCut = AddShotGuide(guides, "Cut", "Drag <color=yellow>LEFT</color> to cut", kCutStart);
    controller.guidePull = AddShotGuide(guides, "Pull", "Drag <color=yellow>RIGHT</color> to pull", kPullStart);
    // Drive is left out because its drag runs up and down: setting its end height would destroy
    // the stroke. The component sits on the shared parent, so it hears of new stages whichever
    // guide is showing. The lookups need the guides to exist already.
    guides.Add<SweepHeight>().hands = {controller.guideCut->GetInChildren<GestureLoop>(),
                                       controller.guidePull->GetInChildren<GestureLoop>()};
    return movementStick;
}

}  // namespace brix
