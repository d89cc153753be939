/*
 * Requests a board from the backend, decodes the reply and writes it into the shared cache before
 * it calls onStored, so the callback can read the new board from there. A reply that does not
 * decode is logged, and the cache keeps what it had.
 */
#include "game/meta/leagues/BoardRequest.h"

#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/util/HalvaneUtils.h"
#include "proto/league.pb.h"

namespace brix::BoardRequest {

void FetchLeague(LeaderboardLeague league, bool isMyLeague, Action<> onStored) {
    const Ref<HalvServerDataCache> cache = HalvServerDataCache::Insatnce;
    const auto store = [cache, league, isMyLeague, onStored = std::move(onStored)](const Reply& reply) {
        const auto board = reply.Decode<proto::ProtoBigLeaderboardInfo>();
        if (!board) return HalvaneUtils::Log("RequestLeaderboard Message Received failure ");
        cache->leaderBoardDataContainer.SetLeagueLeaderboard(*board, league, isMyLeague);
        onStored();
    };
    // The league travels as the text of its enum number. The reply is bound to the cache and not
    // to the asking screen, so it is stored whatever happens to that screen; onStored brings its
    // own owner.
    HalvaneApiWrapper::API.SocialHub.RequestLeaderboard(std::to_string(static_cast<int>(league)), isMyLeague)
        .OnReceiveByteResponse({cache, store});
}

void FetchTop10(Action<> onStored) {
    const Ref<HalvServerDataCache> cache = HalvServerDataCache::Insatnce;
    const auto store = [cache, onStored = std::move(onStored)](const Reply& reply) {
        const auto top = reply.Decode<proto::Top10LeaderboardProto>();
        if (!top) return HalvaneUtils::Log("GetTop10LeaderboardDataFromServer Message Received failure ");
        cache->leaderBoardDataContainer.SetTop10Leaderboard(*top);
        onStored();
    };
    HalvaneApiWrapper::API.SocialHub.RequestTop10Leaderboard().OnReceiveByteResponse({cache, store});
}

}  // namespace brix::BoardRequest
