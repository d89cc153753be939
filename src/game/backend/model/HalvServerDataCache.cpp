/*
 * Fills the client model from a player information reply, and turns that model back into the
 * self-description that a matchmaking request carries.
 */
#include "game/backend/model/HalvServerDataCache.h"

#include "proto/match.pb.h"

namespace brix {

void HalvServerDataCache::AssignUserInfo(const proto::ProtoPlayerInformationResponse& reply) {
    TakePlayerInformation(reply);
    // Has to follow TakePlayerInformation, which hands the reply's team configuration to this
    // container.
    teamConfigurationDataContainer.CheckTeamConfigurationWithLocal();
}

proto::MatchMakingUserInfo HalvServerDataCache::GetMatchMakingUserInfo(int multiplayerMatchesWon) const {
    proto::MatchMakingUserInfo user;
    user.mutable_userinfo();

    const proto::TeamConf team = teamConfigurationDataContainer.GetTeamConf();
    *user.mutable_teamconfiguration()->mutable_tmchar() = team.tmchar();
    *user.mutable_teamconfiguration()->mutable_field() = team.field();

    proto::ProtoPlayerShortInfo& player = *user.mutable_protoplayershortinfo();
    player.set_rid(std::to_string(rid));
    player.set_name(userName);
    player.set_country(countryName);
    player.set_trophy(std::to_string(trophies));
    player.set_jersy(std::to_string(inventory.selectedJerseyId));
    // currentWeek counts from 0 but goes out counted from 1, so week 2 is sent as league 3.
    player.set_matchopponentinfo(
        MatchEndOpponentInfo{multiplayerMatchesWon, trophies, seasonInfo.currentWeek + 1}.ToJson());
    return user;
}

}  // namespace brix
