/*
 * Copies the authentication and player information replies into the model and hands their nested
 * parts to the containers that keep them.
 */
#include "game/backend/model/PlayerModel.h"

#include "game/backend/session/AccountLoginManager.h"
#include "game/frame/util/Plausible.h"
#include "proto/account.pb.h"
#include "proto/player.pb.h"

namespace brix {

// Takes the league from seasonInfo, so a board stored before the season is updated lands under the
// previous league.
void PlayerModel::AssignLeaderboardInfo(const proto::ProtoBigLeaderboardInfo& board) {
    leaderBoardDataContainer.SetLeagueLeaderboard(board, seasonInfo.GetLeaderboardLeague(), true);
}

void PlayerModel::TakeIdentity(const proto::protoResponseAuth& reply) {
    rid = reply.rid();
    playerid = reply.playerid();
    mailid = reply.mailid();
    // The one identity field that comes from the login manager instead of the reply.
    deviceid = AccountLoginManager::GetDeviceId();
}

void PlayerModel::TakePlayerInformation(const proto::ProtoPlayerInformationResponse& reply) {
    trophies = Plausible(reply.trophies());
    highestTrophiesCount = reply.highesttrophy();
    countryName = reply.userinfo().country();
    userName = reply.userinfo().name();
    numberOfTimeNameModified = reply.userinfo().numberoftimenamemodified();
    coins = reply.resources().coins();
    gems = reply.resources().gems();

    // The season comes first: it names the league that the board belongs to.
    seasonInfo.Init(reply.seasoninfo());
    // Also writes the trophy count of HalvServerDataCache::Insatnce. When that is this object, the
    // figure in the board's own row replaces the one taken from the reply above.
    AssignLeaderboardInfo(reply.protobigleaderboardinfo());
    teamConfigurationDataContainer.TeamConfigurationInit(reply.teamconf());
    referralSystemDataContainer.ReferralSystemInit(reply.refferalcode(), reply.refferalcodestats(),
                                                   reply.oldrefferalcodestats());
    const auto& promotion = reply.leaguepromotionrewardinfo();
    leaguePromotionRewardInfo = {Plausible(promotion.promotedleague()), promotion.promotionrewardid(),
                                 promotion.top10rewardid()};
    questSystemDataContainer.QuestSystemInit(reply.questinfo());
}

}  // namespace brix
