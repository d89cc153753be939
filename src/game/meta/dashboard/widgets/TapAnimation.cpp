/*
 * Bends the finger at each arrival, but holds it for 0.2 seconds only while alt is even; on odd
 * turns it is straightened without a wait, so no bend is seen.
 */
#include "game/meta/dashboard/widgets/TapAnimation.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace brix {
namespace {

constexpr float kPressSeconds = 0.2F;

}  // namespace

void TapAnimation::OnComplete() {
    if (!gameObject->IsActiveInHierarchy()) return;
    image->sprite = bentFinger;
    StartRoutine(Straighten());
}

Routine TapAnimation::Straighten() {
    if (alt % 2 == 0) co_await Seconds(kPressSeconds);
    ++alt;
    image->sprite = straightFinger;
}

}  // namespace brix
