/*
 * Reads, writes, adds and copies the statistics counters from one table, so that no operation can
 * miss a counter. Each row names a counter, its wire accessor and the match figure it grows by,
 * and each operation is a small macro applied to every row. The backend's record sets the
 * counters, matches and tosses raise them, and a copy of them is written to the outgoing record. A
 * new match counter needs a row in the table as well as its field.
 */
#include "game/backend/stats/PlayerStats.h"

#include <cstdint>

#include "game/frame/util/StringExtensions.h"
#include "proto/player.pb.h"
#include "proto/reserved.pb.h"

// X(counter, its accessor in the wire records, the match figure that is added to it)
#define BRIX_MATCH_COUNTERS(X)                                                           \
    X(batting_Runs, batting_runs, Batting_Runs)                                          \
    X(season_Batting_Runs, season_batting_runs, Batting_Runs)                            \
    X(batting_SixCount, batting_sixcount, Batting_SixCount)                              \
    X(season_Batting_SixCount, season_batting_sixcount, Batting_SixCount)                \
    X(batting_FourCount, batting_fourcount, Batting_FourCount)                           \
    X(season_Batting_FourCount, season_batting_fourcount, Batting_FourCount)             \
    X(batting_BoundaryCount, batting_boundarycount, Batting_BoundaryCount)               \
    X(season_Batting_BoundaryCount, season_batting_boundarycount, Batting_BoundaryCount) \
    X(batting_OneRunCount, batting_oneruncount, Batting_OneRunCount)                     \
    X(season_Batting_OneRunCount, season_batting_oneruncount, Batting_OneRunCount)       \
    X(batting_WicketsCount, batting_wicketscount, Batting_WicketsCount)                  \
    X(season_Batting_WicketsCount, season_batting_wicketscount, Batting_WicketsCount)    \
    X(bowling_Runs, bowling_runs, Bowling_Runs)                                          \
    X(season_Bowling_Runs, season_bowling_runs, Bowling_Runs)                            \
    X(matches_Completed, matches_completed, matches_Completed)                           \
    X(season_matches_Completed, season_matches_completed, matches_Completed)             \
    X(matches_Win, matches_win, Matches_Win)                                             \
    X(season_Matches_Win, season_matches_win, Matches_Win)                               \
    X(matches_Loss, matches_loss, Matches_Loss)                                          \
    X(season_Matches_Loss, season_matches_loss, Matches_Loss)

// Tosses are counted when they happen, not from a match, so their third column is empty. BRIX_ADD
// therefore works only with the match table: here it would expand to a member access without a
// name.
#define BRIX_ALL_COUNTERS(X)            \
    BRIX_MATCH_COUNTERS(X)              \
    X(toss_win, tosswin, )              \
    X(toss_loss, tossloss, )            \
    X(season_toss_win, seasontosswin, ) \
    X(season_toss_loss, seasontossloss, )

// These macros rely on the names around them: a function that uses one must have a variable called
// record, match or totals. For the first row this one gives batting_Runs = record.batting_runs();
#define BRIX_READ(counter, accessor, figure) counter = record.accessor();
#define BRIX_WRITE(counter, accessor, figure) record.set_##accessor(counter);
// A lifetime row and its season row share one figure: with 34 runs in the match, "120" becomes
// "154" and a season's "50" becomes "84".
#define BRIX_ADD(counter, accessor, figure) counter = Sum(counter, match.figure);
// Adding 0 looks idle but rewrites the text as a plain number, so a counter that holds no number
// goes out as "0".
#define BRIX_COPY_AS_NUMBER(counter, accessor, figure) counter = Sum(totals.counter, 0);

namespace brix {
namespace {

// The 64-bit amount makes the whole addition 64-bit, so the sum cannot overflow an int.
std::string Sum(const std::string& counter, std::int64_t amount) {
    return std::to_string(StringExtensions::ToInt(counter) + amount);
}

}  // namespace

// Overwrites instead of adding, so whatever was counted here since the last record is replaced by
// the backend's figures.
void ResponsePlayerStats::UpdatePlayerResponseStats(const proto::ProtoRespPlayerStats& record) {
    BRIX_ALL_COUNTERS(BRIX_READ)
}

void ResponsePlayerStats::AssignResponseMatchData(const MatchData& match) {
    BRIX_MATCH_COUNTERS(BRIX_ADD)
}

void ResponsePlayerStats::SetTossData(bool won) {
    // One toss raises two counters: a win takes toss_win and season_toss_win, a loss the other
    // pair.
    for (std::string* counter : {won ? &toss_win : &toss_loss, won ? &season_toss_win : &season_toss_loss}) {
        *counter = Sum(*counter, 1);
    }
}

void RequestUpdatePlayerStats::AssignStatsRequestToServer(const StatsCounters& totals){
    BRIX_ALL_COUNTERS(BRIX_COPY_AS_NUMBER)}

proto::ProtoUpdatePlayerStats RequestUpdatePlayerStats::GetUpdatePlayerStatsAsAStruct() const {
    proto::ProtoUpdatePlayerStats record;
    BRIX_ALL_COUNTERS(BRIX_WRITE)
    return record;
}

void RequestUpdatePlayerStats::UpdatePlayerResponseStats(const proto::ReqUpdatePlayerStatsProto& record) {
    BRIX_MATCH_COUNTERS(BRIX_READ)
}

}  // namespace brix
