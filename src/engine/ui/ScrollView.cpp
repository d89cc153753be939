/*
 * Scrolls by changing one coordinate of the content's anchored position, the offset. A drag sets
 * it from where the content was grabbed, the wheel steps it, and without a finger Glide moves it
 * each frame by the velocity measured during the drag. ScrollRange gives the offsets of the two
 * ends, afresh each time, so changed sizes count at once. OnLateUpdate compares the offset with
 * the last frame's, and so also reports moves made by tweens or other code.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace brix {
namespace {

// Rates are per second, of exponential decay.
constexpr float kFriction = 2.5F;
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 25;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5F;
/// How much of a pull beyond an end the content follows.
constexpr float kStretch = 0.35F;
constexpr float kWheelStep = 130;

}  // namespace

// Sideways, end lies below start, and std::clamp needs its bounds in ascending order.
float ScrollView::Range::Clamp(float offset) const {
    return std::clamp(offset, std::min(start, end), std::max(start, end));
}

float ScrollView::ScrolledShare() const {
    const Range range = ScrollRange();
    return math::InverseLerp(range.start, range.end, Offset());
}

void ScrollView::SetScrolledShare(float share) {
    StopMovement();
    const Range range = ScrollRange();
    SetOffset(math::Lerp(range.start, range.end, share));
}

void ScrollView::StopMovement() {
    velocity = 0;
    // Tweens of the content's position have its object as their target; left running, they would
    // fight the finger or the wheel. The content must be set.
    Tweens::Kill(*content->gameObject);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first finger keeps the content until it ends its drag; others are ignored.
    if (finger || !content) return;
    StopMovement();
    finger = event.finger;
    grabOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    const float pulled = grabOffset + Along(GetRect().ToLocal(event.position) - GetRect().ToLocal(event.pressPosition));
    // Inside the range both ends of the Lerp are equal, so the content follows exactly. With an
    // end at 300, a pull to 400 shows 300 + 0.35 * 100 = 335.
    SetOffset(math::Lerp(ScrollRange().Clamp(pulled), pulled, kStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    finger.reset();
    OnRelease(Offset() - grabOffset);
}

void ScrollView::OnWheel(float notches) {
    if (finger || !content) return;
    StopMovement();
    // Both signs lead a positive turn towards the start, since offsets grow from start to end when
    // vertical but fall when horizontal.
    SetOffset(ScrollRange().Clamp(Offset() + notches * (horizontal ? kWheelStep : -kWheelStep)));
}

ScrollView::Range ScrollView::ScrollRange() const {
    const Rect view = GetRect().LocalRect();
    const Rect shown = content->LocalRect();
    // What remains without the anchored position is the anchor point, in the view's space.
    const Vector2 anchor = content->gameObject->LocalPosition().XY() - content->AnchoredPosition();
    const float spare = std::max(0.0F, Along(shown.Size() - view.Size()));
    // The offset at which the left edges meet, or the top edges. Content 1000 tall in a view of
    // 400 can go 600 further; content smaller than the view has no spare, so both ends coincide.
    const float start = horizontal ? view.x - anchor.x - shown.x : view.Max().y - anchor.y - shown.Max().y;
    return {start, horizontal ? start - spare : start + spare};
}

void ScrollView::OnDisable() {
    velocity = 0;
    // A drag cut off by disabling still ends in OnRelease, but with no distance, and the finger is
    // free again.
    if (std::exchange(finger, std::nullopt) && content) OnRelease(0);
}

float ScrollView::Offset() const {
    return Along(content->AnchoredPosition());
}

void ScrollView::SetOffset(float offset) {
    Vector2 position = content->AnchoredPosition();
    (horizontal ? position.x : position.y) = offset;
    content->SetAnchoredPosition(position);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (finger) {
        // Smooths the measured speed alike at any frame rate: at 1/60 s about 66% of the old value
        // stays. A finger that rests before lifting thus lets the velocity die away.
        velocity = math::Lerp((Offset() - lastOffset) / seconds, velocity, std::exp(-kVelocityFollowRate * seconds));
    } else {
        Glide(seconds);
    }
    if (std::exchange(lastOffset, Offset()) != Offset()) onValueChanged(ScrolledShare());
}

// Moves first, then lets the part beyond an end shrink: 50 units too far become about 40 after
// 1/60 s. Out there the velocity also decays at 28 a second instead of 2.5, so that the spring
// wins. It runs at rest too, which brings back content left outside by a changed range.
void ScrollView::Glide(float seconds) {
    const float offset = Offset() + velocity * seconds;
    const float inside = ScrollRange().Clamp(offset);
    const float beyond = (offset - inside) * std::exp(-kSpringRate * seconds);
    velocity *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpringRate) * seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    SetOffset(std::abs(beyond) < kRestDistance ? inside : inside + beyond);
}

}  // namespace brix
