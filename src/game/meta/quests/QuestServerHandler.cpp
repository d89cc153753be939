/*
 * Builds the quest claim and game-over requests from the caller's values, the shared cache and the
 * global match state, and sorts out the replies. A claim's reply ends in one of the caller's
 * callbacks, while a game-over reply goes into the cached leaderboard container. The game-over
 * request reads the daily quests as they stand, so the match's counts must have been merged into
 * them before it is built.
 */
#include "game/meta/quests/QuestServerHandler.h"

#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "proto/match.pb.h"

namespace brix {
namespace {

// Brings the cached record up to date in place and returns a reference to it. An empty slot is
// skipped and keeps what the record held. The record must already have an entry for each filled
// slot, because `mutable_questlistproto(slot)` does not add one.
const proto::PrototQuestInfo& RecordWithProgress(QuestDataContainer& quests) {
    proto::PrototQuestInfo& record = quests.GetProtoQuest();
    for (int slot = 0; slot < QuestDataContainer::kDailyQuestCount; ++slot) {
        const auto& quest = quests.GetDailyQuestList()[slot];
        if (!quest) continue;
        proto::QuestProto& entry = *record.mutable_dailyquest()->mutable_questlistproto(slot);
        entry.set_currentcount(quest->CurrentCount);
        entry.set_isrewardcollected(quest->IsRewardCollected);
    }
    return record;
}

void TakeGameOverReply(const Reply& reply) {
    const auto response = reply.Decode<proto::ResponseGameOver>();
    if (!response) return HalvaneUtils::Log("RequestGameOver failed: " + reply.message);
    const proto::ProtoBigLeaderboardInfo& board = response->leaderboardinfo();
    // The board is handed over even when it has no rank or no top list; the flag is what tells the
    // container so.
    const bool valid = !board.myrank().rank().empty() && !board.topranks().empty();
    LeaderBoardDataContainer& boards = HalvServerDataCache::Insatnce->GetLeaderBoardDataContainer();
    boards.SetLeagueLeaderboardAfterGameOver(valid, board, boards.GetMyLeaderboardLeague(), true);
    HalvaneUtils::Log("RequestGameOver is done");
}

}  // namespace

void QuestServerHandler::RequestClaimQuest(bool isWeeklyQuest, int questNumber, int targetCount, int currentCount,
                                           int rewardedTrophies, Action<int> onGranted, Action<> onRefused) {
    HalvaneApiWrapper::API.Quest
        .RequestClaimQuestInfo(isWeeklyQuest, questNumber, targetCount, currentCount, rewardedTrophies)
        .OnReceiveByteResponse(Unowned(
            [rewardedTrophies, onGranted = std::move(onGranted), onRefused = std::move(onRefused)](const Reply& reply) {
                const auto response = reply.Decode<proto::ResponseClaimQuest>();
                if (response && response->isclaimquestsuccessfull()) return onGranted(rewardedTrophies);
                HalvaneUtils::Log("RequestClaimQuest Message Received failure");
                // An undecodable reply counts as a refusal too, unless the error type is CLIENT.
                if (reply.errorType != ErrorType::CLIENT) onRefused();
            }));
}

void QuestServerHandler::RequestGameOver() {
    HalvServerDataCache& player = *HalvServerDataCache::Insatnce;
    GlobalVariables::isGamePlayed = true;

    proto::RequestGameOver request;
    *request.mutable_protoupdateplayerstats() = player.GetPlayerRequestStats().GetUpdatePlayerStatsAsAStruct();
    *request.mutable_prototquestinfo() = RecordWithProgress(player.GetQuestDataContainer());
    request.set_isplayerwinthematch(GlobalVariables::MultiplayerGameResult);
    request.set_rewardtrophy(GlobalVariables::RewardTrophy);
    HalvaneApiWrapper::API.PlayerInformation.RequestOnGameOver(request.SerializeAsString())
        .OnReceiveByteResponse(&TakeGameOverReply);
}

}  // namespace brix
