/*
 * Keeps a table of named backend requests with fixed arguments and runs one of them by name.
 * `Operations` builds the table, pairing each request with a function that turns its reply into
 * text, or with none when the reply is text already. `Run` looks the name up, sends that request
 * and returns at once; the outcome arrives later through `TestingDone::LogOutcome`.
 * `OperationNames` lists what `Run` accepts. The country lookup has a different kind of callback,
 * so both treat it apart from the table.
 */
#include "game/backend/harness/TestingServer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/device/Input.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/harness/TestingDone.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "proto/gateway.pb.h"
#include "proto/match.pb.h"
#include "proto/service_replies.pb.h"

/// Decodes a reply as `Record` and gives the text of `value`, an expression of that `record`.
#define BRIX_LOGS(Record, value)                                  \
    [](const Reply& reply) {                                      \
        const auto record = reply.Decode<proto::Record>();        \
        return record ? fmt::format("{}", value) : "undecodable"; \
    }

namespace brix {
namespace {

constexpr const HalvServerApi& API = HalvaneApiWrapper::API;

// `Run` takes nothing but a name, so the arguments of the requests are fixed here and in the
// table.
constexpr int kProfileRid = 88950;
constexpr int kFriendRid = 88866;
constexpr int kPictureRid = 88862;
// The picture update sends this many letters "A" in place of real image data.
constexpr std::size_t kPictureLength = 25014;
constexpr char kMatchId[] = "abcdefgh";
// Used for the list, the comparison in `Run` and the log line, so the three cannot drift apart.
constexpr std::string_view kCountryOperation = "GetCountry";

// One row of the table. Its request is unsent until a handler is attached to it.
struct Operation {
    // A view of a string literal, so it stays valid after the table is gone, as the reply handlers
    // need.
    std::string_view name;
    RequestCallback request;
    /// Null for a text reply, which is logged whole.
    std::string (*describe)(const Reply&) = nullptr;
};

// Describes replies of which only the success matters; the payload is not decoded, so an
// unreadable one still logs "done".
std::string Done(const Reply&) {
    return "done";
}

// Works on its own copy of the cached user, so clearing the two fields leaves the cache as it was.
// The cache must exist by now. As the table builds every row, that holds for listing the names and
// for running any request in the table too.
RequestCallback MatchRequest() {
    proto::MatchMakingUserInfo user = HalvServerDataCache::Insatnce->GetMatchMakingUserInfo(0);
    user.mutable_protoplayershortinfo()->clear_jersy();
    user.mutable_protoplayershortinfo()->clear_matchopponentinfo();
    return API.MatchMaker.RequestMatchMaking(user, "0", "1");
}

RequestCallback GameOverRequest() {
    proto::RequestGameOver report;
    // Touching the submessage marks it as present although it is empty. Without this line the
    // report would have no field set and would serialize to no bytes.
    report.mutable_prototquestinfo();
    return API.PlayerInformation.RequestOnGameOver(report.SerializeAsString());
}

/// Building a request does not send it.
std::vector<Operation> Operations() {
    // These describers are shared by several rows. They capture nothing, which is what lets them
    // convert to the plain function pointer in `Operation`; a capture would not compile there. For
    // 120 coins the text is "120".
    const auto coins = BRIX_LOGS(ProtoResourcesCoins, record->coins());
    const auto gems = BRIX_LOGS(ProtoResourcesGems, record->gems());
    const auto resources = BRIX_LOGS(ProtoResources, fmt::format("{} coins, {} gems", record->coins(), record->gems()));
    // Gives the number of ids in the record, not the ids: three ids are logged as "3".
    const auto itemCount = BRIX_LOGS(ProtoPurchasingItem, record->id_size());
    const auto name = BRIX_LOGS(ProtoName, record->name());
    const auto trophy = BRIX_LOGS(ProtoTrophy, record->trophy());
    // Short names for the API groups with the most rows.
    const api::SocialHub& social = API.SocialHub;
    const api::UserInfo& user = API.UserInfo;
    const api::Inventory& inventory = API.Inventory;
    // A row without a third entry leaves `describe` null, and `Run` then asks for the string
    // payload. Give a row a describer when its reply is a protobuf record.
    return {
        {"RequestMatchMaking", MatchRequest(),
         BRIX_LOGS(ResponseMatchMakingProto, record->ismatchfound() ? "room " + record->roomid() : "no match")},
        {"RequestCancelMatchMaking", API.MatchMaker.RequestCanelMatchMaking(), Done},
        {"RequestGameOver", GameOverRequest(), Done},
        {"RequestPlayerInformation", API.PlayerInformation.RequestPlayerInformation(),
         BRIX_LOGS(ProtoPlayerInformationResponse, "done")},
        {"RequestPlayerStats", API.PlayerInformation.RequestPlayerStats(), BRIX_LOGS(ProtoRespPlayerStats, "done")},
        {"RequestTeamConfiguration", API.PlayerInformation.RequestTeamConfiguration()},
        {"RequestMaintainenceInfo", API.Maintainence.RequestMaintaienceInfo(),
         BRIX_LOGS(ProtoMaintainenceInfo, record->ismaintainenceon())},
        {"RequestCurrentServerTime", API.Configuration.RequestCurrentServerTime(),
         BRIX_LOGS(ProtoCurrentServerTime, record->currentutctimeinsecond())},
        {"RequestClientConfiguration", API.Configuration.RequestClientConfiguration(),
         BRIX_LOGS(ProtoClientConfiguration, record->ktl_start_date())},
        {"RequestDailyActivity", API.DailyReward.RequestDailyActivity()},
        {"RequestUpdateDailyActivity", API.DailyReward.RequestUpdateDailyActivity("")},
        {"RequestQuestInfo", API.Quest.RequestQuestInfo()},

        {"RequestGetCoins", API.Resources.RequestGetCoins(), coins},
        {"RequestUpdateCoins", API.Resources.RequestUpdateCoins(2), coins},
        {"RequestAddCoins", API.Resources.RequestAddCoins(5), coins},
        {"RequestDeductCoins", API.Resources.RequestDeductCoins(1), coins},
        {"RequestGetGems", API.Resources.RequestGetGems(), gems},
        {"RequestUpdateGems", API.Resources.RequestUpdateGems(5), gems},
        {"RequestAddGems", API.Resources.RequestAddGems(15), gems},
        {"RequestDeductGems", API.Resources.RequestDeductGems(3), gems},
        {"RequestGetResources", API.Resources.RequestGetResources(), resources},
        {"RequestUpdateResources", API.Resources.RequestUpdateResources(10, 5), resources},
        {"RequestDeductResources", API.Resources.RequestDeductResources(1, 1), resources},

        {"RequestRegisterPlayWithFriend", social.RequestRegisterPlayWithFriend(kMatchId),
         BRIX_LOGS(ProtoRegisterPlayWithFriend, record->matchid())},
        {"RequestCheckPlayWithFriend", social.RequestCheckPlayWithFriend(kMatchId)},
        {"RequestOneSignalId", social.RequestOneSignalId()},
        {"RequestUpdateOneSignalId", social.RequestUpdateOneSignalId("placeholderpushidvalue")},
        {"RequestGetRefferalCode", social.RequestGetRefferalCode()},
        {"RequestVerifyRefferralCode", social.RequestVerifyRefferralCode("TEST01")},
        {"RequestGetRefferralCodeStat", social.RequestGetRefferralCodeStat()},
        {"RequestUpdateRefferralCodeStat", social.RequestUpdateRefferralCodeStat("")},
        {"RequestAddFriend", social.RequestAddFriend(kFriendRid)},
        {"RequestRemoveFriend", social.RequestRemoveFriend(kFriendRid)},
        {"RequestGetFriendList", social.RequestGetFriendList(), BRIX_LOGS(ProtoFriendList, record->friend__size())},
        {"RequestGetCurrentOnlineList", social.RequestGetCurrentOnlineList(3)},
        {"RequestFbInfoUpdate", social.RequestFbInfoUpdate({})},
        {"RequestFbIdUpdate", social.RequestFbIdUpdate("placeholdersocialidentity")},
        {"RequestGetProfilePicture", social.RequestGetProfilePicture(kPictureRid)},
        {"RequestupdateProfilePicture",
         social.RequestUpdateProfilePicture(kPictureRid, std::string(kPictureLength, 'A'))},
        {"RequestMiniLeaderboard", social.RequestMiniLeaderboard(),
         BRIX_LOGS(ProtoMiniLeaderboardInfo, record->myrank().country())},

        {"RequestUserprofielDetails", user.RequestUserProfile(kProfileRid),
         BRIX_LOGS(ProtoResponsePlayerProfile, record->maxusecharacter())},
        {"RequestName", user.RequestName(), name},
        {"RequestUpdateName", user.RequestUpdateName("Testy"), name},
        {"RequestTrophy", user.RequestTrophy(), trophy},
        {"RequestUpdateTrophy", user.RequestUpdateTrophy(510), trophy},
        {"RequestPlayerXplevel", user.RequestPlayerXplevel()},
        {"RequestArenaIndex", user.RequestArenaIndex()},
        {"RequestLimitWinPerDay", user.RequestLimitWinPerDay(), BRIX_LOGS(ProtoLimitWinPerDay, record->winlimit())},
        {"RequestHighestUnlockedArenaIndex", user.RequestHighestUnlockedArenaIndex(),
         BRIX_LOGS(HighestUnlockedArenaIndexProto, record->hightarenaindex())},
        {"RequestAccountCreationDate", user.RequestAccountCreationDate(),
         BRIX_LOGS(AccountCreationDateProto, record->date())},
        {"RequestHighestTrophies", user.RequestHighestTrophies(), BRIX_LOGS(HighestTrophiesProto, record->trophies())},
        {"RequestMegaQuestClaimReward", user.RequestMegaQuestClaimReward(),
         BRIX_LOGS(MegaQuestClaimRewardProto, record->megaquestclaimreward())},
        {"RequestUserTeam", user.RequestUserTeam(), BRIX_LOGS(UserTeamProto, record->team())},
        {"RequestUserCity", user.RequestUserCity(), BRIX_LOGS(UserCityProto, record->city())},

        {"RequestInventoryItems", inventory.RequestInventoryItems(),
         BRIX_LOGS(ProtoInventoryItems, record->purchasingitem().jersey().selectedid())},
        {"RequestPurchasingItemInfo", inventory.RequestPurchasingItemInfo(),
         BRIX_LOGS(ProtoPurchasingItemInfo, record->jersey().selectedid())},
        {"RequestPurchasingItemShoes", inventory.RequestPurchasingItemShoes(), itemCount},
        {"RequestPurchasingItemEmblems", inventory.RequestPurchasingItemEmblems(), itemCount},
        {"RequestPurchasingItemEmoji", inventory.RequestPurchasingItemEmoji(), itemCount},
        {"RequestPurchasingItemCelebration", inventory.RequestPurchasingItemCelebration(), itemCount},
        {"RequestPurchasingItemJersey", inventory.RequestPurchasingItemJersey(),
         BRIX_LOGS(ProtoPurchasingItem, record->selectedid())},
        {"RequestUnlockCharacters", inventory.RequestUnlockedCharacters(),
         BRIX_LOGS(ProtoUnlockedCharFinalResponse, record->ver())},
        {"RequestUpgradeUnlockCharacters", inventory.RequestUpgradeUnlockCharacter("")},
        {"RequestupdateteamConfiguration", inventory.RequestUpdateTeamConfiguration(std::string(10, '\0'))},
    };
}

}  // namespace

void TestingServer::OnUpdate() {
    // The name must match a row of the table exactly. The result of `Run` is dropped, so a renamed
    // row would make the key do nothing without a message.
    if (Input::WasKeyPressed("T")) Run("RequestMatchMaking");
}

// Builds the whole table just to read its names, which sends nothing. The returned views point to
// literals and so outlive the table. The country lookup comes first, then the rows in table order.
std::vector<std::string_view> TestingServer::OperationNames() {
    std::vector names{kCountryOperation};
    for (const Operation& operation : Operations()) names.push_back(operation.name);
    return names;
}

// The name is compared exactly, so "requestgetcoins" is not found. True means that the operation
// was started, not that it succeeded.
bool TestingServer::Run(std::string_view operation) {
    if (operation == kCountryOperation) {
        // Goes through the wrapper's instance, which must exist, while the table uses the static
        // API. The handler logs the text it is given in both cases, with "failed" added when `ok`
        // is false.
        HalvaneApiWrapper::Instance->InfoServer.GetCountry(
            [](const std::string& country, bool ok) { TestingDone::LogOutcome(kCountryOperation, ok, country); });
        return true;
    }
    // Built afresh for each run, so the match request carries what the cache holds now and the
    // request found has not been sent before.
    std::vector<Operation> operations = Operations();
    const auto found = std::ranges::find(operations, operation, &Operation::name);
    if (found == operations.end()) return false;
    // The two branches ask for different payload fields of the reply: text here, bytes below for
    // `Decode` to parse.
    if (!found->describe) {
        TestingDone::LogTextReply(found->name, found->request);
        return true;
    }
    // The name and the function pointer are copied into the handler because the table is destroyed
    // when `Run` returns, long before a reply may come.
    found->request.OnReceiveByteResponse(Unowned([name = found->name, describe = found->describe](const Reply& reply) {
        // The describer runs on success alone; a failure logs the message instead. So
        // "RequestGetCoins: undecodable" means that the backend reported success but the payload
        // did not parse as the expected record.
        TestingDone::LogOutcome(name, reply.status, reply.status ? describe(reply) : reply.message);
    }));
    return true;
}

}  // namespace brix
