/*
 * Declares the backend's operations as callable builder fields, each bound to a service and an
 * event, so that calling one with its arguments yields a RequestCallback to which the caller
 * attaches a handler. Operations that must derive or stamp something first are ordinary methods
 * instead. HalvaneApiWrapper holds all of these structs in one constexpr object, so every field
 * needs a constant initializer and every method must be const. Identity and host are kept in
 * ApiConfig, not here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/backend/gateway/RequestBuilder.h"

namespace brix::proto {
// A forward declaration is enough to declare RequestMatchMaking and keeps the generated protobuf
// header out of this one. Code that calls the method passes the record by value and so must
// include proto/match.pb.h itself.
class MatchMakingUserInfo;
}

/// Every operation of the backend, by service object: its arguments, service and event, and the record that it sends.
namespace brix::api {

using enum ServiceEventID;
using Event = ApiEventID;
using Text = std::string;
using Long = std::int64_t;

/// The id under which a device's default account is kept; empty for no device.
Text DefaultDeviceId(const Text& deviceId);

// AUTH alone names the service, brought in by the using enum above, while Event::AUTH names an
// event; the two come from different enums and are not interchangeable.
struct Auth {
    // The builder's type lists no argument types here, so the record named beside it is the guide
    // to what the payload has to be.
    BytesRequestBuilder RequestAuth{AUTH, Event::AUTH};                              // ProtoRequestAuth
    // Arguments are positional, and the three texts share one type, so swapping two of them still
    // compiles.
    RequestBuilder<int, Text, Text, Text> RequestMigration{AUTH, Event::MIGRATION};  // RequestMigrationProto
    // RequestUpdateQuestInfo
    RequestBuilder<int, int> RequestUpdateQuestForQA{AUTH, Event::REQUEST_UPDATE_QUEST_FOR_QA};

    // A method and not a field because it sends one value more than it is given: the default
    // account id worked out from deviceid.
    [[nodiscard]] RequestCallback RequestCheckAcountExist(const Text& playerId, int rid, const Text& deviceid,
                                                          const Text& emailid) const;
};

// Chest operations all go to DATABASE.
struct Chest {
    RequestBuilder<> RequestChestSlot{DATABASE, Event::CHEST_SLOT};
    RequestBuilder<int, bool> RequestChestReward{DATABASE, Event::CHEST_REWARD};           // RequestChestReward
    RequestBuilder<int> RequestChestOpenTimer{DATABASE, Event::CHEST_OPENTIMER};           // RequestChestOpenTimer
    // This and the special chest take the same two ints, so the compiler cannot notice if one is
    // called for the other; only the event differs.
    RequestBuilder<int, int> RequestChestOpen{DATABASE, Event::CHEST_OPEN};                // RequestChestOpen
    RequestBuilder<int, int> RequestSpecialChestOpen{DATABASE, Event::SPECIALCHEST_OPEN};  // RequestSpecialChestOpen
    // RequestSpeedUpChestTimer
    RequestBuilder<int, int> RequestSpeedUpChestOpenTimer{DATABASE, Event::SPEEDUPCHEST_TIMER};
};

// Served by GATEWAY itself, as the maintenance query is, and callable without arguments.
struct Configuration {
    RequestBuilder<> RequestCurrentServerTime{GATEWAY, Event::CURRENT_TIME};
    RequestBuilder<> RequestClientConfiguration{GATEWAY, Event::CLIENT_CONFIGURATION};
};

struct DailyReward {
    RequestBuilder<> RequestDailyActivity{DATABASE, Event::DAILY_ACTIVITY};
    // No record is noted for the text builders in this header, unlike the bytes builders, which
    // each name theirs.
    TextRequestBuilder RequestUpdateDailyActivity{DATABASE, Event::UPDATE_DAILY_ACTIVITY};
};

// The second operation reuses ResourcesRequest, the record of the coin and gem operations in
// ResourceInfo, so a change to that record reaches purchases too.
struct Iap {
    RequestBuilder<Text, Text> RequestIapPurchasing{DATABASE, Event::BUY_IAP_PURCHASE};  // RequestIapPurchase
    // ResourcesRequest
    RequestBuilder<Long, Long> RequestIapPurchasingRemoveAds{DATABASE, Event::REQUEST_PURCHASE_REMOVE_ADS};
};

// The catalogue queries take no arguments and differ only in their event, so a new item category
// needs its own ApiEventID.
struct Inventory {
    RequestBuilder<> RequestPurchasingItemInfo{DATABASE, Event::PURCHASINGITEM_INFO};
    // RequestBuyPurhasingItem
    RequestBuilder<Text, Text, Text, Text, int> RequestBuyPurchasingItemInfo{DATABASE, Event::BUY_PURCHASINGITEM_INFO};
    TextRequestBuilder RequestBuyBundlePack{DATABASE, Event::BUY_BUNDLE_PACK};
    // RequestSelectPurchasingItem
    RequestBuilder<Text, Text> RequestSelectPurchasingItemInfo{DATABASE, Event::SELECT_PURCHASINGITEM_INFO};
    RequestBuilder<> RequestPurchasingItemShoes{DATABASE, Event::PURCHASINGITEM_SHOES};
    RequestBuilder<> RequestPurchasingItemEmblems{DATABASE, Event::PURCHASINGITEM_EMBLEMS};
    RequestBuilder<> RequestPurchasingItemEmoji{DATABASE, Event::PURCHASINGITEM_EMOJI};
    RequestBuilder<> RequestPurchasingItemCelebration{DATABASE, Event::PURCHASINGITEM_CELEBRATION};
    RequestBuilder<> RequestPurchasingItemJersey{DATABASE, Event::PURCHASINGITEM_JERSEY};
    RequestBuilder<> RequestUnlockedCharacters{DATABASE, Event::UNLOCKED_CHARACTER};
    TextRequestBuilder RequestUpgradeUnlockCharacter{DATABASE, Event::UPGRADE_UNLOCKED_CHARACTER};
    // Goes to AUTH, unlike the rest of this struct: the service is chosen for each operation and
    // cannot be inferred from the struct it sits in.
    RequestBuilder<> RequestInventoryItems{AUTH, Event::INVENTORY_ITEMS};
    // UpdateTeamConfigurationRequestProto
    BytesRequestBuilder RequestUpdateTeamConfiguration{DATABASE, Event::UPDATE_TEAM_CONFIGURATION};
};

// The reply to this event is exempt from the maintenance check that HalvaneClientNetworkManager
// runs on other replies, because the start-up reads the verdict itself.
struct Maintainence {
    RequestBuilder<> RequestMaintaienceInfo{GATEWAY, Event::MAINTAINENCE};
};

struct MatchMaker {
    // Addressed to the same service as RequestMatchMaking, but it carries no arguments: the
    // session id made for the match request is not passed here.
    RequestBuilder<> RequestCanelMatchMaking{MATCH_MAKING, Event::REQUEST_CANCEL_MATCHMAKING};

    /// Gives the user record a fresh session id, and waits longer than other requests.
    [[nodiscard]] RequestCallback RequestMatchMaking(proto::MatchMakingUserInfo userInfo, const Text& IsFreshGame,
                                                     const Text& SelectedId) const;
};

// Mixes two services: the player's information comes from AUTH, the stats, team and progress
// operations go to DATABASE.
struct PlayerInformation {
    RequestBuilder<> RequestPlayerInformation{AUTH, Event::PLAYER_INFORMATION};
    RequestBuilder<> RequestPlayerStats{DATABASE, Event::PLAYER_STATS};
    // RequestModifyPlayerStats
    RequestBuilder<Text, Text, Text> RequestModifyPlayerStats{DATABASE, Event::MODIFY_PLAYER_STATS};
    RequestBuilder<> RequestTeamConfiguration{DATABASE, Event::TEAM_CONFIGURATION};
    // RequestUserTeamConfiguration
    RequestBuilder<int> RequestSpecificUserTeamConfiguration{DATABASE, Event::USER_TEAM_CONFIGURATION};
    BytesRequestBuilder RequestUpdatePlayerStats{DATABASE, Event::UPDATE_PLAYER_STATS};  // ProtoUpdatePlayerStats
    // The reply to this request, like the one to RequestSyncOfflineProgress, raises no maintenance
    // announcement, since a prompt would interrupt play.
    BytesRequestBuilder RequestOnGameOver{DATABASE, Event::REQUEST_GAME_OVER};           // RequestGameOver
    // RequestUpdateGameProgress
    BytesRequestBuilder RequestSyncOfflineProgress{DATABASE, Event::REQUEST_SYNC_OFFLINE_PROGRESS};
    BytesRequestBuilder RequestUpdateMvpOnboarding{DATABASE, Event::REQUEST_UPDATE_MVP_ONBOARDING};  // OnboardingInfo
};

// RequestClaimQuestInfo takes a bool and four ints in a row; bool and int convert to each other
// silently, so check the order against RequestClaimQuest when calling it.
struct Quest {
    RequestBuilder<> RequestQuestInfo{DATABASE, Event::QUEST_INFO};
    TextRequestBuilder RequestUpdateQuestInfo{DATABASE, Event::UPDATE_QUEST_INFO};
    // RequestClaimQuest
    RequestBuilder<bool, int, int, int, int> RequestClaimQuestInfo{DATABASE, Event::CLAIM_QUEST_INFO};
    RequestBuilder<> RequestClaimOverallQuestInfo{DATABASE, Event::CLAIM_OVERALL_QUEST_INFO};
};

// Amounts are 64-bit, so a value above 2,147,483,647 passes through these signatures without being
// cut to an int.
struct ResourceInfo {
    RequestBuilder<> RequestGetCoins{DATABASE, Event::GET_COINS};
    RequestBuilder<> RequestGetGems{DATABASE, Event::GET_GEMS};
    // Update, add, deduct and game start share ResourceCoinsRequest. An amount of 30 travels in
    // the same kind of record for each, and the event alone says what is to be done with it.
    RequestBuilder<Long> RequestUpdateCoins{DATABASE, Event::UPDATE_COINS};                // ResourceCoinsRequest
    RequestBuilder<Long> RequestUpdateGems{DATABASE, Event::UPDATE_GEMS};                  // ResourcesGemsRequest
    // Two amounts of the same type stand side by side here and in RequestDeductResources, so
    // exchanging them is not a compile error.
    RequestBuilder<Long, Long> RequestUpdateResources{DATABASE, Event::UPDATE_RESOURCES};  // ResourcesRequest
    RequestBuilder<> RequestGetResources{DATABASE, Event::GET_RESOURCES};
    RequestBuilder<Long> RequestAddCoins{DATABASE, Event::ADD_COINS};                      // ResourceCoinsRequest
    RequestBuilder<Long> RequestAddGems{DATABASE, Event::ADD_GEMS};                        // ResourcesGemsRequest
    RequestBuilder<Long> RequestDeductCoins{DATABASE, Event::DEDUCT_COINS};                // ResourceCoinsRequest
    RequestBuilder<Long> RequestDeductGems{DATABASE, Event::DEDUCT_GEMS};                  // ResourcesGemsRequest
    RequestBuilder<Long, Long> RequestDeductResources{DATABASE, Event::DEDUCT_RESOURCES};  // ResourcesRequest
    RequestBuilder<Long> RequestGameStart{DATABASE, Event::GAME_START};                    // ResourceCoinsRequest
    // ResourceValidationRequest
    RequestBuilder<int, Long> RequestResourcevalidation{DATABASE, Event::RESOURCE_VALIDATION};
};

// Most of these go to SOCIALHUB; the two invite operations at the end go to DATABASE.
struct SocialHub {
    RequestBuilder<Text, bool> RequestLeaderboard{SOCIALHUB, Event::LEADERBOARD};  // ProtoRequestLeaderboardInfo
    RequestBuilder<> RequestTop10Leaderboard{SOCIALHUB, Event::REQUEST_TOP_10_LEADERBOARD};
    RequestBuilder<> RequestMiniLeaderboard{SOCIALHUB, Event::MINI_LEADERBOARD};
    RequestBuilder<> RequestOneSignalId{SOCIALHUB, Event::ONESIGNAL_ID};
    RequestBuilder<Text> RequestUpdateOneSignalId{SOCIALHUB, Event::UPDATE_ONESIGNALID};  // RequestUpdateOneSignalId
    RequestBuilder<> RequestGetRefferalCode{SOCIALHUB, Event::REFFERAL_CODE};
    // RequestVerifyReferralCode
    RequestBuilder<Text> RequestVerifyRefferralCode{SOCIALHUB, Event::VERIFY_REFFERRALCODE};
    RequestBuilder<> RequestGetRefferralCodeStat{SOCIALHUB, Event::REFFERRALCODE_STATS};
    // RequestUpdateReferralCodeStats
    RequestBuilder<Text> RequestUpdateRefferralCodeStat{SOCIALHUB, Event::UPDATE_REFFERRALCODESTATS};
    // Adding and removing a friend send the same record with the same int, so the event is what
    // separates them.
    RequestBuilder<int> RequestAddFriend{SOCIALHUB, Event::ADD_FRIEND};        // RequestAddOrRemoveFriend
    RequestBuilder<int> RequestRemoveFriend{SOCIALHUB, Event::REMOVE_FRIEND};  // RequestAddOrRemoveFriend
    RequestBuilder<> RequestGetFriendList{SOCIALHUB, Event::FRIEND_LIST};
    // RequestCurrentFriendOnlineList
    RequestBuilder<int> RequestGetCurrentOnlineList{SOCIALHUB, Event::CURRENTONLINE_LIST};
    // ProtoFBInfoUpdateRequest
    RequestBuilder<std::vector<Text>> RequestFbInfoUpdate{SOCIALHUB, Event::FBINFO_UPDATE};
    RequestBuilder<Text> RequestFbIdUpdate{SOCIALHUB, Event::FBID_UPDATE};  // ProtoFBIdUpdateRequest
    // FriendOrOnlineListOrProfilePicReq
    RequestBuilder<int> RequestGetProfilePicture{SOCIALHUB, Event::PROFILE_PICTURE};
    // ProfilePictureUpdateRequest
    RequestBuilder<int, Text> RequestUpdateProfilePicture{SOCIALHUB, Event::UPDATE_PROFILEPICTURE};
    // Registering and checking share the PlayWithFriend record and are told apart by their events.
    RequestBuilder<Text> RequestRegisterPlayWithFriend{SOCIALHUB, Event::REGISTER_PLAYWITH_FRIEND};  // PlayWithFriend
    RequestBuilder<Text> RequestCheckPlayWithFriend{SOCIALHUB, Event::CHECK_PLAYWITH_FRIEND};        // PlayWithFriend
    RequestBuilder<int, Text> RequestDashboardopen{SOCIALHUB, Event::REQUEST_DASHBOARD_OPEN};  // RequestDashboardOpen
    RequestBuilder<> RequestInvitePlay{DATABASE, Event::REQUEST_INVITE_PLAY};
    // RequestVerifyInvitePlayProto
    RequestBuilder<Text> RequestVerifyInvitePlay{DATABASE, Event::REQUEST_VERIFY_INVITE_PLAY};
};

// Combines requests to the backend with local access to the identity in ApiConfig: RequestName and
// its like go over the network, while GetPlayerId and GetRlationShipId answer at once.
struct UserInfo {
    RequestBuilder<> RequestName{DATABASE, Event::GET_NAME};
    RequestBuilder<> RequestTrophy{DATABASE, Event::GET_TROPHY};
    RequestBuilder<Text> RequestUpdateName{DATABASE, Event::UPDATE_NAME};         // NameRequest
    // Shares TrophyRequest with RequestAddTrophy, so the same int means one thing or the other by
    // its event.
    RequestBuilder<int> RequestUpdateTrophy{DATABASE, Event::UPDATE_TROPHY};      // TrophyRequest
    RequestBuilder<int> RequestAddTrophy{DATABASE, Event::REQUEST_ADD_TROPHIES};  // TrophyRequest
    RequestBuilder<> RequestPlayerXplevel{DATABASE, Event::PLAYER_XPLEVEL};
    TextRequestBuilder RequestUpdatePlayerXplevel{DATABASE, Event::UPDATE_PLAYERXP};
    RequestBuilder<int> RequestAddPlayerXplevel{DATABASE, Event::ADD_XPTO_PLAYERXP};  // RequestAddXp
    RequestBuilder<> RequestArenaIndex{DATABASE, Event::GET_ARENAINDEX};
    RequestBuilder<> RequestLimitWinPerDay{DATABASE, Event::LIMIT_WINPERDAY};
    RequestBuilder<> RequestHighestUnlockedArenaIndex{DATABASE, Event::HIGHESTUNLOCKED_ARENAINDEX};
    RequestBuilder<> RequestAccountCreationDate{DATABASE, Event::ACCOUNT_CREATIONDATE};
    RequestBuilder<> RequestHighestTrophies{DATABASE, Event::HIGHEST_TROPHIES};
    RequestBuilder<> RequestMegaQuestClaimReward{DATABASE, Event::MEGAQUEST_CLAIMREWARD};
    RequestBuilder<> RequestUserTeam{DATABASE, Event::USER_TEAM};
    RequestBuilder<> RequestUserCity{DATABASE, Event::USER_CITY};
    // The one operation of this struct that is sent to SOCIALHUB.
    RequestBuilder<int> RequestUserProfile{SOCIALHUB, Event::USER_PROFILE_DETAILS};  // RequestUserProfile
    TextRequestBuilder RequestUpdateUserCountry{DATABASE, Event::UPDATE_COUNTRY};

    /// From now on every envelope carries this account.
    void RegisterUserIds(int relationShipID, const Text& playerId) const;
    // Returns what RegisterUserIds last stored, whichever UserInfo object stored it, since the
    // value is shared through ApiConfig.
    int GetRlationShipId() const;
    Text GetPlayerId() const;
};

// Sends nothing: the getters read ApiConfig::serverHost, which
// HalvaneClientNetworkManager::RegisterHost fills in, so they are meaningful only after the first
// attempt to connect.
struct ServerInfo {
    Text GetHostServerIP() const;
    std::uint32_t GetServerPort() const;
    Text GetServerDomain() const;
};

}  // namespace brix::api
