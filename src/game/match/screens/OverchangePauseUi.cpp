/*
 * Shows the state of the chase between overs, along with the level's goals, and starts the next
 * ball when the player continues. The figures are read once, when the popup is enabled.
 */
#include "game/match/screens/OverchangePauseUi.h"

#include <fmt/core.h>

#include "engine/kits/CrashReportKit.h"
#include "engine/ui/Text.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/screens/LevelGoals.h"
#include "game/services/WithKit.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

// The index is checked before use, so a bad one is logged to the crash reporter and counts as no
// stars instead of reading outside the list.
int StarsWon() {
    const auto& levels = PlayerDataManager2::Instance()->playerData.levelStats;
    const int index = GlobalVariables::CurrentSelectedLevelIndex;
    if (index >= 0 && index < std::ssize(levels)) return levels[index].GetStarsAchieved();
    WithKit<CrashReportKit>([index](CrashReportKit& kit) {
        kit.Log(fmt::format("OverChangePauseUi, SetDataForUi, IndexOutOfRange, Index: {}", index));
    });
    return 0;
}

}  // namespace

void OverchangePauseUi::OnEnable() {
    SetDataForUi();
    AllAnalyticsManager::RecordOverChangePopup("trigger");
}

void OverchangePauseUi::SetDataForUi() {
    ShowLevelGoals(objectives, rewardsTexts, StarsWon());
    const int runs = ScoreTracker::interimTeamRuns;
    const int runsLeft = ScoreTracker::GetTargetLeft();
    oversCompleted->text = fmt::format("{}({})", ScoreTracker::GetOversCompleted(), ScoreTracker::maxOvers);
    // The full target is rebuilt from what is left plus what has been scored: 20 runs to get with
    // 30 on the board gives 50.
    target->text = std::to_string(runsLeft + runs);
    currentScore->text = fmt::format("{}/{}", runs, ScoreTracker::interimTeamWickets);
    matchObjective->text =
        fmt::format(" <color=#FFDA19>{} RUNS </color=#FFDA19> from <color=#FFDA19>{} BALLS  </color=#FFDA19>", runsLeft,
                    ScoreTracker::GetBallsLeft());
}

void OverchangePauseUi::OnClickContinue() {
    // The HUD must be back, and listening, when the ball starts.
    ScreenManager::Instance->CloseScreenOf(*gameObject);
    HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
    AllAnalyticsManager::RecordOverChangePopup("continue");
}

}  // namespace brix
