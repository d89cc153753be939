/*
 * Pairs each career counter with its seasonal twin in a compile-time table and keeps one row of
 * texts for each table entry. Every enabling refills the rows from the table by index, so the rows
 * have to be assigned in the table's order.
 */
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "game/backend/stats/PlayerStats.h"

namespace brix {

class Text;

/// Lists the player's multiplayer figures, each for the whole career and for this season.
class PlayerStatsVisual : public Component {
public:
    // Holds pointers to string members of StatsCounters, not values, so SetData can read the same
    // figure from whichever counters object the cache returns.
    struct Figure {
        const char* name;
        std::string StatsCounters::*career;
        std::string StatsCounters::*season;
    };
    struct Row {
        Ref<Text> career;
        Ref<Text> season;
    };

    // The array's length follows from its entries, so an added figure also adds a row that needs
    // its texts.
    static constexpr auto kFigures = std::to_array<Figure>({
        {"Runs scored", &StatsCounters::batting_Runs, &StatsCounters::season_Batting_Runs},
        {"Sixes", &StatsCounters::batting_SixCount, &StatsCounters::season_Batting_SixCount},
        {"Fours", &StatsCounters::batting_FourCount, &StatsCounters::season_Batting_FourCount},
        {"Boundaries", &StatsCounters::batting_BoundaryCount, &StatsCounters::season_Batting_BoundaryCount},
        {"Singles", &StatsCounters::batting_OneRunCount, &StatsCounters::season_Batting_OneRunCount},
        {"Wickets", &StatsCounters::batting_WicketsCount, &StatsCounters::season_Batting_WicketsCount},
        {"Runs conceded", &StatsCounters::bowling_Runs, &StatsCounters::season_Bowling_Runs},
        {"Matches played", &StatsCounters::matches_Completed, &StatsCounters::season_matches_Completed},
        {"Matches won", &StatsCounters::matches_Win, &StatsCounters::season_Matches_Win},
        {"Matches lost", &StatsCounters::matches_Loss, &StatsCounters::season_Matches_Loss},
        {"Tosses won", &StatsCounters::toss_win, &StatsCounters::season_toss_win},
        {"Tosses lost", &StatsCounters::toss_loss, &StatsCounters::season_toss_loss},
    });

    void SetData();
    void CloseThis();

    // Both texts of a row have to be set before the object is enabled, since SetData writes
    // through them untested.
    std::array<Row, kFigures.size()> rows;

private:
    void OnEnable() override { SetData(); }
    void OnDisable() override;
};

}  // namespace brix
