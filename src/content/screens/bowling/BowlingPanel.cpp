/*
 * Lays out the bowler's two controls and hands their parts to the components that run them.
 * LayOutSwipePad builds the ball, its trail, the hint and the bounce marker, and fills in the
 * fields of BowlingSwipe. LayOutDeliveryButtons builds five buttons that report their index to
 * DeliveryButtonRow. AimingLook is the one piece of behaviour here: it asks the swipe for its
 * state each frame and changes the look of the ball and hint to match.
 */
#include "content/screens/bowling/BowlingPanel.h"

#include "content/rigs/Props.h"
#include "content/theme/Kit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Line.h"
#include "game/delivery/input/BowlingDeliveryTypeTemplate.h"
#include "game/delivery/input/BowlingSwipe.h"
#include "game/delivery/input/DeliveryButtonRow.h"

namespace brix::ui {
namespace {

constexpr float kBallSize = 132;
constexpr Vector2 kButtonSize{132, 172};
/// Leaves room for the tutorial's chosen button, which is drawn larger.
constexpr float kButtonPitch = 146;
/// A good length on the stumps: where the marker first slides from.
constexpr Vector3 kFirstMarkerPlace{0.2F, 0, 4};

struct ButtonFace {
    // The end of a sprite name: "far_left" leads to delivery/fast_far_left and
    // delivery/spin_far_left.
    const char* bend;
    const char* caption;
};

// From left to right, in the order of the button indices. The straight face has to stay at
// DeliveryType::kStraightButton, which marks the middle of the row.
constexpr ButtonFace kButtonFaces[DeliveryType::kButtonCount] = {
    {"far_left", "HARD\nLEFT"},   {"left", "LEFT"}, {"straight", "STRAIGHT"}, {"right", "RIGHT"},
    {"far_right", "HARD\nRIGHT"},
};

/// Invites a swipe only while one would count. At other times the ball is thin: held, it must not hide the marker.
class AimingLook final : public Component {
public:
    Ref<BowlingSwipe> swipe;
    Ref<GameObject> hint;
    Ref<Image> ball;

private:
    void OnLateUpdate() override {
        constexpr float kThinAlpha = 0.55F;
        // Three cases: open and untouched shows the hint and a solid ball, while held or closed
        // hides the hint and thins the ball to 0.55. Running late in the frame lets it see what
        // the swipe did in the same frame.
        const bool isInviting = swipe->IsOpen() && !swipe->IsHeld();
        hint->SetActive(isInviting);
        ball->color.a = isInviting ? 1 : kThinAlpha;
    }
};

constexpr Place AtBallRest(float size) {
    // Both anchors are the same point, so the size is exact and the centre stays on the ball's
    // resting place in every window.
    return {kBallRest, kBallRest, {}, {size, size}};
}

GameObject& AddHint(Node pad) {
    // A node without size, so its children are placed from the centre of the ball: the arrow 184
    // above it, the words 206 to its left.
    GameObject& hint = AddNode(pad, "SwipeHint", AtBallRest(0));
    Pulse(AddPicture(hint, Sized(300, 300), "fx/glow", kYellow), 0.18F);
    Pulse(AddPicture(hint, Center(0, 184, 84, 168), "sticks/hint_swipe"), 0.1F);
    AddLabel(hint, Center(-206, 0, 200, 100), "DRAG UP\nTO BOWL", kHeading.Sized(38).Outlined().Right());
    return hint;
}

Line& AddTrail(Node pad) {
    // The streak is solid yellow at one end and fades to a tenth at its bottom. It starts 14 wide
    // with no length.
    BoxStyle streak = FlatBox(kYellow, 8);
    streak.bottom = kYellow.WithAlpha(0.1F);
    return Named("Trail", AddBox(pad, Sized(14, 0), streak)).gameObject->Add<Line>();
}

BowlingDeliveryTypeTemplate& AddDeliveryButton(DeliveryButtonRow& row, int index) {
    const auto [bend, caption] = kButtonFaces[index];
    // With the straight button at index 2, the offsets are -292, -146, 0, 146 and 292. The outer
    // buttons reach 292 + 66 = 358, inside the 380 of half the tray.
    const float x = static_cast<float>(index - DeliveryType::kStraightButton) * kButtonPitch;
    // The button's own press scales the face, so the look, which may scale too, has an object around it.
    GameObject& slot = AddNode(row.mainContainer, "Slot", Bottom(x, 22, kButtonSize.x, kButtonSize.y));
    auto& look = slot.Add<BowlingDeliveryTypeTemplate>();
    look.activeSpriteBase = Sprite{"delivery/button_active"};
    look.inActiveSpriteBase = Sprite{"delivery/button"};
    const Sprite fast{std::string("delivery/fast_") + bend};
    const Sprite spin{std::string("delivery/spin_") + bend};
    // Both entries of a list hold the same sprite, so the arrow is the same whichever entry is
    // used.
    look.fastImageReferences = {fast, fast};
    look.spinImageReferences = {spin, spin};

    look.imageBase = Named("Delivery" + std::to_string(index), AddPicture(slot, Fill(), look.inActiveSpriteBase.key));
    // The arrow begins with the fast sprite, and the look keeps a reference so that it can be
    // swapped.
    look.imageArrow = AddPicture(look.imageBase, Top(0, 12, 88, 88), fast.key);
    look.ballTypeText =
        AddLabel(look.imageBase, BottomStrip(8, 64, 2), caption, kHeading.Sized(kLeastTextSize).Wrapped());
    // The index is captured by value, because the parameter is gone by the time of a press. The
    // row is captured by reference and must outlive its buttons. The index travels as text, "0"
    // for the leftmost.
    MakeButton(look.imageBase).onClick.Add(&row, [&row, index] { row.OnInputReceived(std::to_string(index)); });
    return look;
}

}  // namespace

void LayOutSwipePad(BowlingSwipe& swipe, GameObject& world) {
    // A strip 640 wide over the lower half of the screen. The anchors run from 0 to 0.5 of the
    // height, and the ball at 0.165 lies well inside.
    constexpr Place kTouchArea{{0.5F, 0}, {0.5F, 0.5F}, {}, {640, 0}};
    swipe.BounceIndicatorParent = Rigs::AddBounceMarker(&world, "BounceMarker").gameObject;
    swipe.BounceIndicatorParent->SetPosition(kFirstMarkerPlace);
    swipe.angleRefrenceHolder = AddNode(swipe, "AngleReference");
    swipe.angleRefrenceHolder->SetLocalEulerAngles({0, 0, 180});

    GameObject& pad = AddNode(swipe, "Pad");
    FadeIn(pad);
    swipe.containerMain = pad;
    AddTouchArea(pad, "SwipeArea", kTouchArea);
    AddPicture(pad, AtBallRest(kBallSize + 48), "sticks/base_plain");
    // Its three references must all be set before its first late update, which follows them
    // without a check.
    auto& look = pad.Add<AimingLook>();
    // Hidden from the start, so that the hint cannot flash up before AimingLook has asked the
    // swipe.
    look.hint = Hidden(AddHint(pad));
    swipe.lineRender = AddTrail(pad);
    look.swipe = swipe;
    // Added last, so that the ball lies over its base, the hint and the trail. The swipe gets the
    // same object as its currentDelivery.
    look.ball = Named("Ball", AddPicture(pad, AtBallRest(kBallSize), "icons/ball_white"));
    swipe.currentDelivery = look.ball->gameObject;
}

void LayOutDeliveryButtons(DeliveryButtonRow& row) {
    // Stops touches: a near miss of a button must not bowl.
    Image& tray = Named("DeliveryButtons", AddPanel(row, kDeliveryButtonsPlace, Surface::Glass));
    FadeIn(tray);
    row.mainContainer = tray.gameObject;
    AddLabel(tray, TopStrip(6, 40), "MOVEMENT OFF THE PITCH", kStrong.Sized(kLeastTextSize).Tinted(kMuted));
    for (int index = 0; index < DeliveryType::kButtonCount; ++index) {
        // Added in index order, so a button's place in this list equals the number it sends.
        row.bowlingDeliveryTypeTemplates.emplace_back(AddDeliveryButton(row, index));
    }
}

}  // namespace brix::ui
