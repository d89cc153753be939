/*
 * Switches the map's scrolling off one second after the start, which leaves it time to settle, and
 * on again when the component is disabled.
 */
#include "game/meta/career/BowlingTutorialCareermapCoachVarek.h"

#include "engine/async/Waits.h"
#include "engine/ui/PagedView.h"

namespace brix {
namespace {

constexpr float kSettleSeconds = 1;

}  // namespace

Routine BowlingTutorialCareermapCoachVarek::LockScrolling() {
    co_await Seconds(kSettleSeconds);
    ScrollRect->SetEnabled(false);
}

void BowlingTutorialCareermapCoachVarek::OnDisable() {
    if (ScrollRect) ScrollRect->SetEnabled(true);
}

}  // namespace brix
