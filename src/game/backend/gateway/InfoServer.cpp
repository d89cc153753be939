/*
 * Fetches the player's country over HTTP through the network manager and turns the JSON answer
 * into a callback.
 */
#include "game/backend/gateway/InfoServer.h"

#include "game/backend/gateway/HalvaneClientNetworkManager.h"
#include "game/backend/records/JsonRecord.h"
#include "game/frame/startup/ProjectSetting.h"

namespace brix {
namespace {

struct RespInfoServer {
    std::string ip;
    std::string country;
    bool city = false;
};
BRIX_JSON_RECORD(RespInfoServer, ip, country, city)

}  // namespace

void InfoServer::GetCountry(Action<const std::string&, bool> callback) {
    NetworkManager.GetHttpRequest(
        ProjectSetting::GetCountryUrl(), [callback = std::move(callback)](const std::optional<std::string>& body) {
            const auto answer = HalvNetSerializer::GetJsonStruct<RespInfoServer>(body.value_or(""));
            // An unreadable answer gives an empty country and false. The string is a temporary, so
            // a callback that keeps it must copy it.
            callback(answer ? answer->country : "", answer.has_value());
        });
}

}  // namespace brix
