/*
 * Init starts the clock and clears the counts and the wicket flag, and EventBowlingStageEnd sends
 * them with the seconds elapsed. Init leaves bowling_type alone, so a type set earlier is still
 * reported.
 */
#include "game/tutorial/bowling/BowlingTutorialAnalytics.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void BowlingTutorialAnalytics::Init() {
    startTime = Time::WallClock();
    AllAnalyticsManager::TutorialBowlingStart();
    bowling_input.fill(0);
    first_input_wicket = false;
}

void BowlingTutorialAnalytics::EventBowlingStageEnd() {
    // Two missed balls and one automatic wicket give "0:2-1:0-2:0-3:0-4:1".
    std::string counts;
    for (std::size_t kind = 0; kind < bowling_input.size(); ++kind) {
        counts += fmt::format("{}{}:{}", kind == 0 ? "" : "-", kind, bowling_input[kind]);
    }
    AllAnalyticsManager::TutorialBowlingEnd(fmt::format("{:.1f}", Time::WallClock() - startTime), first_input_wicket,
                                            counts, bowling_type);
}

}  // namespace brix
