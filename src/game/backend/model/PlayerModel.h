#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/backend/model/Inventory.h"
#include "game/backend/model/LeaderBoardDataContainer.h"
#include "game/backend/model/SeasonInfo.h"
#include "game/backend/stats/PlayerStats.h"
#include "game/backend/team/TeamConfigurationDataContainer.h"
#include "game/meta/quests/QuestDataContainer.h"
#include "game/meta/referral/ReferralSystemDataContainer.h"

namespace brix {

namespace proto {
class ProtoPlayerInformationResponse;
class protoResponseAuth;
}  // namespace proto

/// A promotion that waits to be celebrated. A reward id of "-1" means none.
struct LeaguePromotionRewardInfo {
    int promotedLeague = 0;
    std::string promotionRewardId;
    std::string top10RewardId;

    int GetPromotedLeague() const { return promotedLeague; }
    const std::string& GetpromotionRewardId() const { return promotionRewardId; }
    const std::string& Gettop10RewardId() const { return top10RewardId; }
};

/// What the backend knows of the player: the part that HalvServerDataCache and its twin HalvServerData share. Nothing
/// of it is stored on the device; every start-up fills it anew.
class PlayerModel : public Component {
public:
    int rid = 0;
    std::string userName;
    int numberOfTimeNameModified = 0;
    std::string deviceid;
    std::string mailid;
    std::string playerid;
    std::int64_t coins = 0;  ///< The backend's figure; play uses StoreManager's balance.
    std::int64_t gems = 0;
    int trophies = 0;
    int highestTrophiesCount = 0;
    std::string countryName;
    SeasonInfo seasonInfo;
    StatsDataContainer statsDataContainer;
    LeaderBoardDataContainer leaderBoardDataContainer;
    TeamConfigurationDataContainer teamConfigurationDataContainer{*this};
    ReferralSystemDataContainer referralSystemDataContainer;
    LeaguePromotionRewardInfo leaguePromotionRewardInfo;
    Inventory inventory;
    QuestDataContainer questSystemDataContainer;

    /// Stores the board as that of the player's own league.
    void AssignLeaderboardInfo(const proto::ProtoBigLeaderboardInfo& board);

    int GetRid() const { return rid; }
    const std::string& GetPlayerId() const { return playerid; }
    const std::string& GetName() const { return userName; }
    const std::string& GetCountryName() const { return countryName; }
    int GetTrophies() const { return trophies; }
    SeasonInfo& GetSeasonInfo() { return seasonInfo; }
    StatsDataContainer& GetStatsDataContainer() { return statsDataContainer; }
    ResponsePlayerStats& GetResponsePlayerStats() { return statsDataContainer.playerResponseStats; }
    RequestUpdatePlayerStats& GetPlayerRequestStats() { return statsDataContainer.reqplayerResponseStats; }
    LeaderBoardDataContainer& GetLeaderBoardDataContainer() { return leaderBoardDataContainer; }
    TeamConfigurationDataContainer& GetTeamConfigurationDataContainer() { return teamConfigurationDataContainer; }
    ReferralSystemDataContainer& GetReferralSystemDataContainer() { return referralSystemDataContainer; }
    LeaguePromotionRewardInfo& GetLeaguePromotionRewardInfo() { return leaguePromotionRewardInfo; }
    QuestDataContainer& GetQuestDataContainer() { return questSystemDataContainer; }
    Inventory& GetInventory() { return inventory; }

protected:
    void TakeIdentity(const proto::protoResponseAuth& reply);
    void TakePlayerInformation(const proto::ProtoPlayerInformationResponse& reply);
};

}  // namespace brix
