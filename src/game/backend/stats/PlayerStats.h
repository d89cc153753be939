#pragma once

#include <string>

namespace brix {

namespace proto {
class ProtoRespPlayerStats;
class ProtoUpdatePlayerStats;
class ReqUpdatePlayerStatsProto;
}  // namespace proto

/// The figures of one two-player match.
struct MatchData {
    int Batting_Runs = 0;
    int Batting_SixCount = 0;
    int Batting_FourCount = 0;
    int Batting_BoundaryCount = 0;
    int Batting_OneRunCount = 0;
    int Batting_WicketsCount = 0;
    int Bowling_Runs = 0;
    int matches_Completed = 0;
    int Matches_Win = 0;
    int Matches_Loss = 0;

    void ResetMatchVars() { *this = {}; }
};

/// Twelve multiplayer figures, each for the player's lifetime and for the season, as the decimal texts that the backend
/// keeps. A text that is not a number counts as 0.
struct StatsCounters {
    std::string batting_Runs, season_Batting_Runs;
    std::string batting_SixCount, season_Batting_SixCount;
    std::string batting_FourCount, season_Batting_FourCount;
    std::string batting_BoundaryCount, season_Batting_BoundaryCount;
    std::string batting_OneRunCount, season_Batting_OneRunCount;
    std::string batting_WicketsCount, season_Batting_WicketsCount;
    std::string bowling_Runs, season_Bowling_Runs;
    std::string matches_Completed, season_matches_Completed;
    std::string matches_Win, season_Matches_Win;
    std::string matches_Loss, season_Matches_Loss;
    std::string toss_win, toss_loss, season_toss_win, season_toss_loss;
};

/// The backend's counters, kept up to date on this device between two start-ups.
struct ResponsePlayerStats : StatsCounters {
    void UpdatePlayerResponseStats(const proto::ProtoRespPlayerStats& record);
    void AssignResponseMatchData(const MatchData& match);
    void SetTossData(bool won);
};

/// The totals that go out with the game-over report.
struct RequestUpdatePlayerStats : StatsCounters {
    void AssignStatsRequestToServer(const StatsCounters& totals);
    proto::ProtoUpdatePlayerStats GetUpdatePlayerStatsAsAStruct() const;
    /// Takes all but the toss counters.
    void UpdatePlayerResponseStats(const proto::ReqUpdatePlayerStatsProto& record);
};

struct StatsDataContainer {
    ResponsePlayerStats playerResponseStats;
    RequestUpdatePlayerStats reqplayerResponseStats;
};

}  // namespace brix
