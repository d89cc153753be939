/*
 * Names the league that ended and shows a reward, then leads on to the new league if the week has
 * changed.
 */
#include "game/meta/leagues/popups/LeagueEnded.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/util/StringExtensions.h"

namespace brix {

void LeagueEnded::OnEnable() {
    headertext->text = fmt::format("League {} Ended", Season().GetEndedWeek());
    // A negative id loses to the other one: -1 and 2 show entry 2.
    rewardImage->sprite = leagueRewardHolder.GetLeagueReward(
        std::max(StringExtensions::ToInt(Reward().promotionRewardId), StringExtensions::ToInt(Reward().top10RewardId)));
}

void LeagueEnded::OnClosed() {
    if (HasWeekChanged()) Open(Screen::NewLeagueStarted);
}

}  // namespace brix
