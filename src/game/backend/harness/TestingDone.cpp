/*
 * Sends development requests with fixed arguments and reports each outcome as one line, to the
 * engine's log and to the `OnOutcome` signal. The chest requests and the migration go through
 * `LogTextReply`, which logs the text payload. The account check and the authentication decode
 * protobuf records instead, because the next step of the chain needs their contents.
 */
#include "game/backend/harness/TestingDone.h"

#include <fmt/core.h>

#include "engine/core/Diagnostics.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/signin/AuthManager.h"
#include "proto/account.pb.h"

namespace brix {
namespace {

constexpr const HalvServerApi& API = HalvaneApiWrapper::API;
constexpr char kTestDeviceId[] = "test-device-01";

}  // namespace

void TestingDone::RequestChestSlot() {
    LogTextReply(__func__, API.Chest.RequestChestSlot());
}
void TestingDone::RequestChestOpenTimer() {
    LogTextReply(__func__, API.Chest.RequestChestOpenTimer(0));
}
void TestingDone::RequestChestOpen() {
    LogTextReply(__func__, API.Chest.RequestChestOpen(0, 0));
}
void TestingDone::RequestChestReward() {
    LogTextReply(__func__, API.Chest.RequestChestReward(0, false));
}
void TestingDone::RequestSpecialChestOpen() {
    LogTextReply(__func__, API.Chest.RequestSpecialChestOpen(3, 1));
}

void TestingDone::RequestCheckAccountExist() {
    // The names are written out in these handlers because `__func__` inside a lambda names the
    // lambda's own call operator.
    API.Auth.RequestCheckAcountExist(kTestDeviceId, 0, kTestDeviceId, "").OnReceiveByteResponse([](const Reply& reply) {
        const auto account = reply.Decode<proto::ProtoResponseAccountExist>();
        if (!account) return LogOutcome("RequestCheckAccountExist", false, reply.message);
        LogOutcome("RequestCheckAccountExist", true, account->isexist() ? "exists" : "no account");
        // Success here means that the reply decoded. The chain goes on to authentication even when
        // the record says that there is no account.
        RequestAuth(*account);
    });
}

void TestingDone::RequestAuth(const proto::ProtoResponseAccountExist& account) {
    API.Auth.RequestAuth(AuthManager::AuthRequestFor(account).SerializeAsString())
        .OnReceiveByteResponse([](const Reply& reply) {
            const auto user = reply.Decode<proto::protoResponseAuth>();
            if (!user) return LogOutcome("RequestAuth", false, reply.message);
            LogOutcome("RequestAuth", true, fmt::format("rid {}", user->rid()));
            // The ids must be registered before the migration request, which belongs to the
            // account just authenticated.
            API.UserInfo.RegisterUserIds(user->rid(), user->playerid());
            RequestDataMigration();
        });
}

void TestingDone::RequestDataMigration() {
    LogTextReply(__func__, API.Auth.RequestMigration(4, "1.2.02", "760", ""));
}

// The handler keeps a view of the name, not a copy. `__func__` and string literals qualify, as
// both have static storage.
void TestingDone::LogTextReply(std::string_view name, RequestCallback request) {
    request.OnReceiveStringResponse(Unowned(
        [name](const Reply& reply) { LogOutcome(name, reply.status, reply.status ? reply.payload : reply.message); }));
}

// A time-out of the authentication gives "RequestAuth failed: Timeout"; a success drops the word
// "failed".
void TestingDone::LogOutcome(std::string_view name, bool succeeded, std::string_view detail) {
    const std::string line = fmt::format("{}{}: {}", name, succeeded ? "" : " failed", detail);
    EngineLog::Info(line);
    OnOutcome(line);
}

}  // namespace brix
