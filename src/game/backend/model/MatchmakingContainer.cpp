/*
 * Copies a matchmaking reply into plain fields, and converts a player's self-description between
 * struct and JSON text.
 */
#include "game/backend/model/MatchmakingContainer.h"

#include "game/backend/records/JsonRecord.h"
#include "proto/match.pb.h"

namespace brix {

BRIX_JSON_RECORD(MatchEndOpponentInfo, opponentMatchesWon, opponentCurrentTrophies, opponentCurrentLeague)

std::optional<MatchEndOpponentInfo> MatchEndOpponentInfo::FromJson(const std::string& text) {
    return HalvNetSerializer::GetJsonStruct<MatchEndOpponentInfo>(text);
}

std::string MatchEndOpponentInfo::ToJson() const {
    return HalvNetSerializer::GetJson(*this);
}

// The toss counts as won only for the exact text "1"; an empty or different text means lost.
// opponentMatchInfo is optional, so readers have to check that it holds a value before they use
// it.
void MatchmakingContainer::Init(const proto::ResponseMatchMakingProto& reply) {
    const proto::ProtoPlayerShortInfo& opponent = reply.protoplayershortinfo();
    *this = {
        .roomId = reply.roomid(),
        .ms = reply.ms(),
        .opponentMs = reply.opponentms(),
        .opponentRid = reply.opponetrid(),
        .opponentName = opponent.name(),
        .opponentCountry = opponent.country(),
        .opponentTrophy = opponent.trophy(),
        .isMaster = reply.isplayerismaster() == "1",
        .opponentTeamConfiguration = TeamConfiguration::From(reply.teamconfiguration()),
        .opponentJerseyId = opponent.jersy(),
        .opponentMatchInfo = MatchEndOpponentInfo::FromJson(opponent.matchopponentinfo()),
    };
}

}  // namespace brix
