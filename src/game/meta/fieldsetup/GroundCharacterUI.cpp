/*
 * Turns the pointer events of one card into taps, drags and swaps. A press claims the finger and
 * tells the ground, enough movement makes it a drag, and releasing a dragged card lets the ground
 * settle its point before the field is written back. The card moves itself on screen, but
 * fieldPositionNumber is changed by the ground.
 */
#include "game/meta/fieldsetup/GroundCharacterUI.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/meta/fieldsetup/GroundControllerUI.h"

namespace brix {
namespace {

constexpr float kSelectedScale = 1.4F;
constexpr float kPopSeconds = 0.3F;
constexpr float kSwapSeconds = 0.3F;
constexpr float kRangeScale = 1.5F;
/// In canvas units. A finger never rests quite still, and a tap must not turn into a drag.
constexpr float kDragThreshold = 12;

}  // namespace

void GroundCharacterUI::OnCreate() {
    // Built once and kept after it ends, because SelectCard plays this same tween forwards and
    // backwards.
    scaleTweener =
        Tweens::Scale(*gameObject, kSelectedScale, kPopSeconds).SetEase(Ease::OutBack).SetAutoKill(false).Pause();
    fielderRange->gameObject->SetLocalScale(Vector3::One() * kRangeScale);
}

void GroundCharacterUI::OnLateUpdate() {
    fielderRange->SetAnchoredPosition(Position());
}

Vector2 GroundCharacterUI::Position() const {
    return RectTransform::Of(*gameObject).AnchoredPosition();
}

void GroundCharacterUI::SelectCard(bool selected) {
    pinOutline->color = selected ? selectedColor : normalColor;
    if (selected) {
        // Rewinding first makes each pop start from the unselected size, even if the last one was
        // still shrinking.
        scaleTweener.Rewind();
        scaleTweener.PlayForward();
    } else {
        scaleTweener.PlayBackwards();
    }
}

void GroundCharacterUI::UpdatePosition(Vector2 position) {
    RectTransform::Of(*gameObject).SetAnchoredPosition(position);
    currentZone = groundControllerUi->GetUpdatedZoneNumber(position);
}

void GroundCharacterUI::PlaySwapAnimationAndUpdatePosition(Vector2 position) {
    swapTweener.Kill();
    SelectCard(true);
    // The zone is brought up to date only on arrival; until then currentZone tells of the old
    // place.
    const auto arrive = [this, position] {
        UpdatePosition(position);
        SelectCard(false);
    };
    swapTweener =
        Tweens::AnchoredMove(RectTransform::Of(*gameObject), position, kSwapSeconds).OnComplete({this, arrive});
}

void GroundCharacterUI::OnPointerDown(const PointerEvent& event) {
    if (groundControllerUi->IsAnyCardHeld()) return;
    // A swap still under way is finished first, so that IsPlaying below can only mean a swap
    // started by this press.
    swapTweener.Complete();
    gameObject->SetAsLastSibling();
    groundControllerUi->IsCardSelected(indexNumber);
    // A press that has swapped two cards is spent.
    if (swapTweener.IsPlaying()) return;
    finger = event.finger;
    wasCardDragged = false;
}

void GroundCharacterUI::OnDrag(const PointerEvent& event) {
    // An empty finger equals no id, so a press that was turned down or spent gets no drag or
    // release either.
    if (finger != event.finger) return;
    if (!wasCardDragged) {
        // Pressed at (100, 100), a finger at (106, 108) is 10 away and still taps; at (109, 112)
        // it is 15 away and drags.
        if (Distance(event.position, event.pressPosition) < kDragThreshold) return;
        wasCardDragged = true;
        // Pressing a selected card lets go of it, but dragging it is meant to move it.
        if (groundControllerUi->SelectedCardId() != indexNumber) groundControllerUi->IsCardSelected(indexNumber);
    }
    const Vector2 pointer = groundControllerUi->centerTransform->ToLocal(event.position);
    const bool leadsFurtherOut = pointer.Length() >= Position().Length();
    // This tests where the card is, not the finger. A card at or past the edge stays put until the
    // finger is nearer the centre than the card is.
    if (leadsFurtherOut && groundControllerUi->IsCharacterOutOfGround(Position())) return;
    RectTransform::Of(*gameObject).SetAnchoredPosition(pointer);
}

void GroundCharacterUI::OnPointerUp(const PointerEvent& event) {
    if (finger != event.finger) return;
    finger.reset();
    if (!wasCardDragged) return;
    // The order matters: a selection left standing would turn the next press into a swap, and the
    // team configuration copies the point that the drop has just settled.
    groundControllerUi->ForgetSelectedCard();
    groundControllerUi->SetNearestFielderPosition(indexNumber);
    groundControllerUi->UpdateFieldersInTeamConfiguration();
}

}  // namespace brix
