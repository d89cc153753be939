/*
 * Adds a fixed node with a picture of a hand inside it, which moves endlessly between a lifted and
 * a touching position and calls TapAnimation at the end of each stroke.
 */
#include "content/screens/career/TappingHand.h"

#include "content/theme/Kit.h"
#include "engine/ui/UiTweens.h"
#include "game/meta/dashboard/widgets/TapAnimation.h"

namespace brix::ui {

GameObject& AddTappingHand(Node parent, Place place) {
    constexpr Vector2 kTipToCentre{0.09F, -0.44F};
    constexpr Vector2 kLifted{26, -34};
    constexpr float kStrokeSeconds = 0.45F;

    GameObject& root = AddNode(parent, "TappingHand", place);
    const Vector2 size = place.sizeDelta;
    // Puts the fingertip, not the middle of the picture, on the centre of the place: at a size of
    // 150 the picture's centre goes to (13.5, -66), and to (39.5, -100) when lifted.
    const Vector2 touching = size * kTipToCentre;
    const Vector2 lifted = touching + kLifted;
    Image& hand = AddPicture(root, Center(lifted.x, lifted.y, size.x, size.y), "icons/hand");

    auto& tap = root.Add<TapAnimation>();
    tap.image = hand;
    tap.straightFinger = hand.sprite;
    tap.bentFinger = Sprite{"icons/hand_pressed"};
    Sequence(root)
        .Append(Tweens::AnchoredMove(hand.GetRect(), touching, kStrokeSeconds).SetEase(Ease::InQuad))
        .AppendCallback({&tap, &TapAnimation::OnComplete})
        .Append(Tweens::AnchoredMove(hand.GetRect(), lifted, kStrokeSeconds).SetEase(Ease::InOutQuad))
        .AppendCallback({&tap, &TapAnimation::OnComplete})
        .SetLoops(Tween::kForever);
    return root;
}

}  // namespace brix::ui
