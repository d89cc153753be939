/*
 * Receives the start-up replies, keeps a copy through the base class and passes each on to the
 * cache.
 */
#include "game/backend/model/HalvServerData.h"

#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/session/MinimiseTimer.h"
#include "game/backend/stats/StatsManager.h"
#include "proto/player.pb.h"

namespace brix {

void HalvServerData::AssignAuthInfo(const proto::protoResponseAuth& reply) {
    TakeIdentity(reply);
    HalvServerDataCache::Insatnce->AssignUserInfo(reply);
}

void HalvServerData::AssignUserInfo(const proto::ProtoPlayerInformationResponse& reply) {
    // The clock step is skipped when there is no timer, but the statistics manager and the cache
    // must already exist.
    if (MinimiseTimer::instance) MinimiseTimer::instance->UpdateCurrentServerTime(reply.currentservertime());
    StatsManager::Instance->InitPlayerResponseStats(reply.playerstats());
    TakePlayerInformation(reply);
    HalvServerDataCache::Insatnce->AssignUserInfo(reply);
}

}  // namespace brix
