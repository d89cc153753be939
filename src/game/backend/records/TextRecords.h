/*
 * Declares plain structs and, after each, the macro that gives it JSON conversions, so that
 * HalvNetSerializer can write it as text and read it back. The field names are the JSON keys,
 * spelling and case included: renaming a field changes the text, and an old key is then passed
 * over in silence. Reading starts from a default record and sets what the text holds. A key that
 * is missing or null leaves the start value, while a value of the wrong type throws, which
 * GetJsonStruct turns into an empty result.
 */
#pragma once

#include <string>
#include <vector>

#include "game/backend/records/JsonRecord.h"
#include "game/meta/referral/ReferralJson.h"

/// The records of the backend's text protocol, written to JSON under their field names. No operation of the game
/// carries them.
namespace brix::records {

struct AddOrRemoveAFriend {
    int rID = 0, friend_rid = 0;
};
// The macro's list is kept by hand. A field that is added to a struct but not to its list still
// compiles, yet it is neither written nor read. The order of the list, not that of the struct, is
// the order of the keys in the text.
BRIX_JSON_RECORD(AddOrRemoveAFriend, rID, friend_rid)

struct BundleList {
    std::string PurchaseType, rarity, id, resourceType;
    int purchaseAmmount = 0;
};
BRIX_JSON_RECORD(BundleList, PurchaseType, rarity, id, resourceType, purchaseAmmount)

struct BundlePackReq {
    int rID = 0;
    std::string playerId;
    std::vector<BundleList> PurchasingItemList;
    std::string coins, timeStamp;
};
// The list's elements are converted by BundleList's own functions, so that struct and its macro
// have to stand above this line.
BRIX_JSON_RECORD(BundlePackReq, rID, playerId, PurchasingItemList, coins, timeStamp)

struct ChestInfo {
    std::string lastChestSeqIndex;
    std::vector<std::string> chestIndexArray, chestOpenTimeArray, arenaIndexArray;
};
BRIX_JSON_RECORD(ChestInfo, lastChestSeqIndex, chestIndexArray, chestOpenTimeArray, arenaIndexArray)

struct ClaimQuest {
    std::string ObjectiveIndex, xplevel, quesType;
};
BRIX_JSON_RECORD(ClaimQuest, ObjectiveIndex, xplevel, quesType)

struct CurrentFriendOnlineList {
    int rID = 0, max = 0;
};
BRIX_JSON_RECORD(CurrentFriendOnlineList, rID, max)

struct CurrentFriendOnlineListResponse {
    std::vector<CurrentFriendOnlineList> OnlineList;
    int maxNumber = 0;
};
BRIX_JSON_RECORD(CurrentFriendOnlineListResponse, OnlineList, maxNumber)

struct ExtraData {
    std::string GameRating;

    // Holds for the exact text "1" only. "true", "01" and the empty string that a missing key
    // leaves all count as off.
    bool IsEnabledGameRating() const { return GameRating == "1"; }
};
BRIX_JSON_RECORD(ExtraData, GameRating)

struct Friend {
    int rID = 0;
    std::string username, current_level, country, in_game_status;
    int emblem_id = 0;
    std::string one_signal_id;
    int jersey_id = 0;
    std::string fbID;
    int medium = 0;
};
BRIX_JSON_RECORD(Friend, rID, username, current_level, country, in_game_status, emblem_id, one_signal_id, jersey_id,
                 fbID, medium)

struct FriendList {
    std::vector<Friend> friend_list;
};
// A null in place of the whole list leaves it empty, but a null among its elements makes the whole
// read fail, because each element has to be an object before its fields can be looked up.
BRIX_JSON_RECORD(FriendList, friend_list)

struct FriendListRequest {
    int rID = 0;
};
BRIX_JSON_RECORD(FriendListRequest, rID)

struct GetRefferalCodeRequest {
    int Id = 0;
};
// The key here is "Id", whereas most request records in this header use "rID". Keys are compared
// exactly, so a text with "rID" would leave this field at 0.
BRIX_JSON_RECORD(GetRefferalCodeRequest, Id)

struct GetRefferalCodeStatsRequest {
    int Id = 0;
};
BRIX_JSON_RECORD(GetRefferalCodeStatsRequest, Id)

struct GetRefferalCodeResponse {
    std::string referral_code;
    ReferralCodeStats referral_code_stats;
};
// The nested statistics are converted by functions that this header does not define; they come in
// with the includes at the top.
BRIX_JSON_RECORD(GetRefferalCodeResponse, referral_code, referral_code_stats)

struct ModifyResources {
    std::string timeStamp;
    std::vector<std::string> type;
    std::vector<int> ammount;
};
// The two lists are read independently and their lengths are not compared. When one key is
// missing, that list is empty while the other may be filled, so code that pairs them by index has
// to check both sizes.
BRIX_JSON_RECORD(ModifyResources, timeStamp, type, ammount)

struct OneSignalIDRequest {
    int rID = 0;
};
BRIX_JSON_RECORD(OneSignalIDRequest, rID)

struct OneSignalIDResponse {
    int rID = 0;
    std::string one_signal_id;
};
BRIX_JSON_RECORD(OneSignalIDResponse, rID, one_signal_id)

struct UpdateOneSignalIDRequest {
    int rID = 0;
    std::string one_signal_id;
};
// The text carries no name of its record. This one has the same keys as OneSignalIDResponse, so
// either text reads as the other, and even {} reads as a record with start values. A successful
// read therefore does not show that the right record was chosen.
BRIX_JSON_RECORD(UpdateOneSignalIDRequest, rID, one_signal_id)

struct UpdateOneSignalIDResponse {
    std::string status;
};
BRIX_JSON_RECORD(UpdateOneSignalIDResponse, status)

struct OpenChestReward {
    std::string coins, gems;
    std::vector<std::string> characterIds;
    std::vector<int> freeCardCount;
};
BRIX_JSON_RECORD(OpenChestReward, coins, gems, characterIds, freeCardCount)

struct PlayerResources {
    std::string coins, gems;
};
BRIX_JSON_RECORD(PlayerResources, coins, gems)

struct PlayerStatsModify {
    int rID = 0;
    std::string totalWins, totalLoses, totalMatchesPlayed;
};
// The totals are strings, so the text must hold "12" and not 12: a bare number under such a key
// throws. Turning them into numbers, and coping with an empty one, is left to the user of the
// record.
BRIX_JSON_RECORD(PlayerStatsModify, rID, totalWins, totalLoses, totalMatchesPlayed)

struct PlayerXpLevelDetails {
    std::string level, xp, targetXp;
};
BRIX_JSON_RECORD(PlayerXpLevelDetails, level, xp, targetXp)

struct PurchaseRemoveAds {
    std::string isEnable, expireTime;
};
BRIX_JSON_RECORD(PurchaseRemoveAds, isEnable, expireTime)

struct PurchasingItem {
    std::vector<int> id;
    std::string selectedId;
};
BRIX_JSON_RECORD(PurchasingItem, id, selectedId)

struct RespPurchasingItemInfo {
    PurchasingItem jersey, shoes, emoji, celebration, emblems;
};
// Each member is an object of its own. When "shoes" is missing, that item keeps an empty id list
// and an empty selectedId, and the others are still read.
BRIX_JSON_RECORD(RespPurchasingItemInfo, jersey, shoes, emoji, celebration, emblems)

struct ReqUpdatePlayerStats {
    std::string rId, win_Loss, r_Scored, b_Faced, nof_6s, nof_4s, ducks, r_Given, w_Taken, b_Bowled, maiden, hat_Trick,
        xpLevelNumber, is_Tutorial;
};
BRIX_JSON_RECORD(ReqUpdatePlayerStats, rId, win_Loss, r_Scored, b_Faced, nof_6s, nof_4s, ducks, r_Given, w_Taken,
                 b_Bowled, maiden, hat_Trick, xpLevelNumber, is_Tutorial)

struct RequestEventMessageMaintainenceServer {
    std::string EventId, ReqMessage;
};
BRIX_JSON_RECORD(RequestEventMessageMaintainenceServer, EventId, ReqMessage)

struct RequestPlayerInfomation {
    int rID = 0;
    std::string playerId, ms;
};
BRIX_JSON_RECORD(RequestPlayerInfomation, rID, playerId, ms)

struct RequestPurchasePowerUps {
    std::vector<std::string> powerUpType, resourceType;
    std::vector<int> purchaseAmount, purchaseCount;
};
BRIX_JSON_RECORD(RequestPurchasePowerUps, powerUpType, resourceType, purchaseAmount, purchaseCount)

struct RequestUpdate24HourActivity {
    std::string IsDailyRewardCollected, IsSpinWheeled, IsSuperOverRewardCollected;
};
BRIX_JSON_RECORD(RequestUpdate24HourActivity, IsDailyRewardCollected, IsSpinWheeled, IsSuperOverRewardCollected)

struct RequestUpdateSelectedPurchasingItem {
    std::string selectedType, id;
};
BRIX_JSON_RECORD(RequestUpdateSelectedPurchasingItem, selectedType, id)

struct RequestUpgradeCharacter {
    std::string id, rarity, requiredCard, resourceType;
    int ammount = 0;
};
BRIX_JSON_RECORD(RequestUpgradeCharacter, id, rarity, requiredCard, resourceType, ammount)

struct ResetRecoveryRequest {
    int rID = 0;
    std::vector<std::string> cId;
};
BRIX_JSON_RECORD(ResetRecoveryRequest, rID, cId)

struct Resp24HourActivity {
    std::string CurrentTime, DailyRewardToCollect, DailyRewardUnlockTime, SpinUnlockTime, SuperOverUnlockTime;
};
BRIX_JSON_RECORD(Resp24HourActivity, CurrentTime, DailyRewardToCollect, DailyRewardUnlockTime, SpinUnlockTime,
                 SuperOverUnlockTime)

struct RespAchievementBadgeLevel {
    std::string h_score_level, t_runs_level, t_wickets_level, t_win_streak_level;
};
BRIX_JSON_RECORD(RespAchievementBadgeLevel, h_score_level, t_runs_level, t_wickets_level, t_win_streak_level)

struct RespPlayerStats {
    std::string tm_Played, h_Score, t_Runs, t_Wickets, win_Streak, curwin_Streak, t_Ducks, t_4s, t_6s, t_30s, t_50s,
        t_100s, t_Average, t_StrikeRate, t_Maidens, t_Hattrick, teco_Rate, t_Wins, t_Loses, tballs_Faced, truns_Given,
        tballs_Bowled;
};
BRIX_JSON_RECORD(RespPlayerStats, tm_Played, h_Score, t_Runs, t_Wickets, win_Streak, curwin_Streak, t_Ducks, t_4s, t_6s,
                 t_30s, t_50s, t_100s, t_Average, t_StrikeRate, t_Maidens, t_Hattrick, teco_Rate, t_Wins, t_Loses,
                 tballs_Faced, truns_Given, tballs_Bowled)

struct RespQuestInfo {
    std::string CollectedAll, ResetQuestTime;
    std::vector<int> QuestClaimedValue, ObjectiveIndex, ObjectiveCount, ObjectiveCountProgress;
};
// Numbers with a fraction or an exponent are checked against int element by element. 2.5 fits and
// is cut to 2, while 3e9 lies above the limit of 2147483648 and makes the read fail.
BRIX_JSON_RECORD(RespQuestInfo, CollectedAll, ResetQuestTime, QuestClaimedValue, ObjectiveIndex, ObjectiveCount,
                 ObjectiveCountProgress)

struct ResponseAccountExist {
    std::string rid, playerId, isExist;
};
BRIX_JSON_RECORD(ResponseAccountExist, rid, playerId, isExist)

struct ResponseUpdateCups {
    std::string d1Cups, d2Cups, d3Cups, d4Cups, playerTeamCups, opponentTeamCups;
};
BRIX_JSON_RECORD(ResponseUpdateCups, d1Cups, d2Cups, d3Cups, d4Cups, playerTeamCups, opponentTeamCups)

struct ResponseCups {
    std::string d1Cups, d2Cups, d3Cups, d4Cups, playerTeamCups, opponentTeamCups;

    // The values are matched by position, and all of them are strings. If the fields of either
    // struct were reordered, this would still compile but put cups under the wrong name.
    ResponseUpdateCups GetAsResponseUpdateCups() const {
        return {d1Cups, d2Cups, d3Cups, d4Cups, playerTeamCups, opponentTeamCups};
    }
};
BRIX_JSON_RECORD(ResponseCups, d1Cups, d2Cups, d3Cups, d4Cups, playerTeamCups, opponentTeamCups)

struct ResponsePlayerInfomation {
    std::string TeamConf, PlayerXp, AchivementBadge, Powerup, QuestInfo, GameResume, CurrentServerTime,
        WelcomePackString, Tutorial;
};
// Each part is a string, so structured content has to arrive as text inside the string and be
// parsed separately. An object placed directly under "TeamConf" makes the read fail.
BRIX_JSON_RECORD(ResponsePlayerInfomation, TeamConf, PlayerXp, AchivementBadge, Powerup, QuestInfo, GameResume,
                 CurrentServerTime, WelcomePackString, Tutorial)

struct UpdateQuestInfo {
    std::vector<int> ObjectiveIndex, ObjectiveCountProgress;
};
BRIX_JSON_RECORD(UpdateQuestInfo, ObjectiveIndex, ObjectiveCountProgress)

struct UpdateReferalStats {
    std::vector<Referrals> referred_rids;
};
// An empty list is written as [] and reads back as an empty list, the same result as a missing
// key.
BRIX_JSON_RECORD(UpdateReferalStats, referred_rids)

struct VerifyRefferalCodeRequest {
    int rID = 0;
    std::string referral_code;
};
BRIX_JSON_RECORD(VerifyRefferalCodeRequest, rID, referral_code)

struct WelcomePackStruct {
    std::string EmailId, WelcomePack;
};
BRIX_JSON_RECORD(WelcomePackStruct, EmailId, WelcomePack)

}  // namespace brix::records
