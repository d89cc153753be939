/*
 * Runs a wrapping clock and derives the hand's picture, opacity and position from it, so the
 * queries and the drawing agree. Restart redraws at once and does not wait for the next update.
 */
#include "content/screens/tutorial/GestureLoop.h"

#include <algorithm>

#include "content/theme/Kit.h"
#include "engine/core/Time.h"

namespace brix {
namespace {

// The moments of one loop, in seconds.
constexpr float kPressAt = 0.3F;
constexpr float kMoveAt = 0.45F;
constexpr float kStopAt = 1.15F;
constexpr float kLiftAt = 1.45F;
constexpr float kFadeSeconds = 0.2F;

/// Within the hand's picture.
constexpr Vector2 kFingertip{0.41F, 0.84F};

}  // namespace

GestureLoop& GestureLoop::Add(GameObject& parent, float handSize) {
    Image& hand = ui::Named("Hand", ui::AddPicture(parent, ui::Sized(handSize, handSize), "icons/hand"));
    // Positions refer to the pivot, so this puts the fingertip on the path, not the picture's
    // middle.
    hand.GetRect().pivot = kFingertip;
    auto& loop = hand.gameObject->Add<GestureLoop>();
    loop.hand = hand;
    return loop;
}

float GestureLoop::Progress() const {
    return math::SmoothStep(math::InverseLerp(kMoveAt, kStopAt, time));
}

bool GestureLoop::IsPressed() const {
    return time >= kPressAt && time < kLiftAt;
}

float GestureLoop::SinceMidway() const {
    // The easing is symmetric, so halfway falls at 0.8 s.
    return time - (kMoveAt + kStopAt) / 2;
}

void GestureLoop::Restart() {
    time = 0;
    Draw();
}

void GestureLoop::OnUpdate() {
    time = math::Repeat(time + Time::Delta(), kSeconds);
    Draw();
}

void GestureLoop::Draw() {
    hand->sprite = {IsPressed() ? "icons/hand_pressed" : "icons/hand"};
    // Opaque from 0.2 to 1.5 s, half faded at 1.6 and invisible from 1.7 until the loop ends at
    // 1.9, which hides the jump back to `from`.
    hand->color.a = math::Clamp01(std::min(time, kSeconds - kFadeSeconds - time) / kFadeSeconds);
    hand->GetRect().SetAnchoredPosition(Fingertip());
}

}  // namespace brix
