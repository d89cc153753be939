#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/backend/model/SeasonInfo.h"

namespace brix {

namespace proto {
class ProtoBigLeaderboardInfo;
class Top10LeaderboardProto;
}  // namespace proto

/// The boards of the four leagues, the season's top ten and the board that came with the last game over. Rows keep the
/// backend's order.
class LeaderBoardDataContainer {
public:
    struct LeaderboardData {
        std::string Rid;
        std::string Rank;
        std::string Name;
        std::string Country;
        std::string Trophies;
        std::string NumberOfMatchPlayed;
    };

    struct LeagueLeaderboard {
        LeaderboardData MyRank;
        std::vector<LeaderboardData> TopRanks;
        std::vector<LeaderboardData> ArroundMeRank;
        double lastFetchTime = 0;  ///< Wall clock, Unix seconds.
        bool dataFetchForFirstTime = false;

        void Init(const proto::ProtoBigLeaderboardInfo& reply);
        void InitTo10(const proto::Top10LeaderboardProto& reply);
    };

    LeagueLeaderboard leaderboardLeague1;
    LeagueLeaderboard leaderboardLeague2;
    LeagueLeaderboard leaderboardLeague3;
    LeagueLeaderboard leaderboardBrightfieldLeague;
    LeagueLeaderboard top10LeaderboardData;
    LeaderboardLeague myLeaderboardLeague = LeaderboardLeague::League1;
    int nextLeagueCutOffValue = 0;
    /// Waits here until the dashboard takes it over.
    std::optional<LeagueLeaderboard> updatedDataAfterGameOver;

    /// Storing the player's own board, here or after a game, also sets the client model's trophy count.
    void SetLeagueLeaderboard(const proto::ProtoBigLeaderboardInfo& reply, LeaderboardLeague league, bool isMyLeague);
    void SetLeagueLeaderboardAfterGameOver(bool valid, const proto::ProtoBigLeaderboardInfo& reply,
                                           LeaderboardLeague league, bool isMyLeague);
    void UpdateDataToDefaultStructure(LeagueLeaderboard board, LeaderboardLeague league);
    /// For a name that is given just after the player's own board has arrived.
    void RenameOwnRow(const std::string& name);
    void SetTop10Leaderboard(const proto::Top10LeaderboardProto& reply) { top10LeaderboardData.InitTo10(reply); }

    LeaderboardLeague GetMyLeaderboardLeague() const { return myLeaderboardLeague; }
    int GetNextLeagueCutOffValue() const { return nextLeagueCutOffValue; }
    LeagueLeaderboard& GetTop10Leaderboard() { return top10LeaderboardData; }
    std::optional<LeagueLeaderboard>& GetLeaderBoardAfterGameOver() { return updatedDataAfterGameOver; }
    LeagueLeaderboard& GetMyLeagueLeaderboard() { return GetLeagueLeaderboard(myLeaderboardLeague); }
    /// An unknown league reads as the first.
    LeagueLeaderboard& GetLeagueLeaderboard(LeaderboardLeague league);

private:
    void TakeOwnStanding(const proto::ProtoBigLeaderboardInfo& reply, LeaderboardLeague league);
};

}  // namespace brix
