/*
 * Dresses both sides of a match by who is batting, and again after a change of innings. The change
 * is acted on only when the transition screen closes, and then after a short delay.
 */
#include "game/meta/jerseys/JerseyHandlerMultiplayer.h"

#include <utility>

#include "engine/async/Waits.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/StringExtensions.h"

namespace brix {

void JerseyHandlerMultiplayer::OnEnable() {
    // Forgets a change noted before the component was enabled again.
    inningsChanged = false;
    Listen(this, EventID::EVENT_TRANSITION_SCREEN_CLOSE, &JerseyHandlerMultiplayer::Callback_Transition_Screen_Close);
    Listen(this, EventID::EVENT_END_OF_INNINGS, &JerseyHandlerMultiplayer::Callback_End_Of_Innings);
}

bool JerseyHandlerMultiplayer::GetIsBatting() {
    return GlobalVariables::IsLocalPlayerBatting;
}

void JerseyHandlerMultiplayer::UpdateJersey() {
    // Must come first, as it fills in the playerJerseyId used below.
    JerseyHandlerBase::UpdateJersey();
    const int opponent = StringExtensions::ToInt(HalvServerDataCache::Insatnce->GetMatchMakingInfo().opponentJerseyId);
    // With player jersey 12 and opponent 30, the batting outfits get 12 while the local player
    // bats, and 30 while he fields.
    const int batting = GetIsBatting() ? playerJerseyId : opponent;
    const int fielding = GetIsBatting() ? opponent : playerJerseyId;
    for (const auto& outfit : BattingOutfits()) outfit.Wear(batting);
    for (const auto& outfit : nonBatsmanOutfits) outfit.Wear(fielding);
}

void JerseyHandlerMultiplayer::Callback_Transition_Screen_Close() {
    // Reading the flag also clears it, so one change of innings leads to one update, and other
    // closings do nothing.
    if (std::exchange(inningsChanged, false)) StartRoutine(DelayedUpdateJersey());
}

Routine JerseyHandlerMultiplayer::DelayedUpdateJersey() {
    constexpr float kSwapDelay = 0.7F;
    co_await Seconds(kSwapDelay);
    // Who is batting is read here, after the wait, not when the screen closed.
    UpdateJersey();
}

}  // namespace brix
