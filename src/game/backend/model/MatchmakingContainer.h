#pragma once

#include <optional>
#include <string>

#include "game/backend/team/TeamConfiguration.h"

namespace brix {

namespace proto {
class ResponseMatchMakingProto;
}

/// How a player describes himself to his opponent. It travels through matchmaking as JSON text.
struct MatchEndOpponentInfo {
    int opponentMatchesWon = 0;
    int opponentCurrentTrophies = 0;
    int opponentCurrentLeague = 0;

    static std::optional<MatchEndOpponentInfo> FromJson(const std::string& text);
    std::string ToJson() const;
};

/// The opponent and the room of the last successful matchmaking.
struct MatchmakingContainer {
    std::string roomId;
    std::string ms;
    std::string opponentMs;
    std::string opponentRid;
    std::string opponentName;
    std::string opponentCountry;
    std::string opponentTrophy;
    bool isMaster = false;  ///< The local player has won the toss.
    TeamConfiguration opponentTeamConfiguration;
    std::string opponentJerseyId;
    std::optional<MatchEndOpponentInfo> opponentMatchInfo;

    /// Replaces every field with the match that the reply announces.
    void Init(const proto::ResponseMatchMakingProto& reply);

    bool GetIsPlayerWonTheToss() const { return isMaster; }
};

}  // namespace brix
