/*
 * Implements the operations that need more than a plain builder: an account check that derives one
 * argument from another, a match request that stamps its record before serializing it, and
 * accessors for the identity and host that ApiConfig holds for the whole program.
 */
#include "game/backend/gateway/ApiServices.h"

#include "game/backend/gateway/ApiConfig.h"
#include "game/backend/gateway/Guid.h"
#include "game/frame/state/HalvaneConfig.h"
#include "proto/match.pb.h"

namespace brix::api {

// "abc" becomes "abc|0", while an empty id stays empty instead of turning into "|0".
Text DefaultDeviceId(const Text& deviceId) {
    return deviceId.empty() ? "" : deviceId + "|0";
}

RequestCallback Auth::RequestCheckAcountExist(const Text& playerId, int rid, const Text& deviceid,
                                              const Text& emailid) const {
    constexpr RequestBuilder<Text, Text, Text, int, Text> build{AUTH, Event::CHECK_ACOUNT_EXIST_NEW};
    // The builder's order differs from the method's: ("p", 7, "d", "m") is built as p, d, d|0, 7,
    // m.
    return build(playerId, deviceid, DefaultDeviceId(deviceid), rid, emailid);
}

RequestCallback MatchMaker::RequestMatchMaking(proto::MatchMakingUserInfo userInfo, const Text& IsFreshGame,
                                               const Text& SelectedId) const {
    // userInfo is a by-value parameter, so stamping the session id here leaves the caller's record
    // as it was.
    userInfo.set_sessionid(Guid::NewText());
    proto::RequestMatchMakingProto request;
    request.set_isfreshgame(IsFreshGame);
    request.set_selectedid(SelectedId);
    *request.mutable_matchmakinguserinfo() = std::move(userInfo);
    return RequestCallback(MATCH_MAKING, Event::REQUEST_MATCHMAKING)
        .Build(request.SerializeAsString())
        .SetTimeOut(static_cast<int>(HalvaneConfig::TIMEOUT_MATCH_MAKING));
}

// Const although it writes, because the values go to ApiConfig's statics and not to this object.
void UserInfo::RegisterUserIds(int relationShipID, const Text& playerId) const {
    ApiConfig::RelationshipId = relationShipID;
    ApiConfig::PlayerId = playerId;
}

int UserInfo::GetRlationShipId() const {
    return ApiConfig::RelationshipId;
}

Text UserInfo::GetPlayerId() const {
    return ApiConfig::PlayerId;
}

Text ServerInfo::GetHostServerIP() const {
    return ApiConfig::serverHost.IP;
}

std::uint32_t ServerInfo::GetServerPort() const {
    return ApiConfig::serverHost.Port;
}

Text ServerInfo::GetServerDomain() const {
    return ApiConfig::serverHost.DomainName;
}

}  // namespace brix::api
