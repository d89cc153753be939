/*
 * Feeds the client's model with gateway replies taken from the input, without the game's screens.
 * Each run builds a new engine with a canned gateway, signs in, lets the replies settle, asks what
 * the dashboard asks, and then ranks the boards that came back. The Take functions are the reply
 * handlers that copy decoded replies into the shared model, and the later requests are built from
 * what they left there. An engine error fails the run, while a reply that cannot be decoded is
 * passed over.
 */
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Services.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "fuzz/CannedGateway.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GatewayScript.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerData.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/MaintainenceHandler.h"
#include "game/backend/session/MinimiseTimer.h"
#include "game/backend/signin/AuthManager.h"
#include "game/backend/stats/StatsManager.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/leagues/BoardRequest.h"
#include "game/meta/leagues/Standings.h"
#include "game/meta/quests/QuestServerHandler.h"
#include "game/meta/referral/ReferralHandler.h"
#include "proto/account.pb.h"
#include "proto/match.pb.h"
#include "proto/player.pb.h"
#include "server/gateway/Calendar.h"
#include "support/EngineTest.h"

namespace brix::fuzz {
namespace {

using server::Calendar;

constexpr const HalvServerApi& API = HalvaneApiWrapper::API;
constexpr LeaderboardLeague kLeagues[] = {LeaderboardLeague::League1, LeaderboardLeague::League2,
                                          LeaderboardLeague::League3, LeaderboardLeague::BrightfieldLeague};
/// Enough for a request to go out and its reply to come back.
constexpr int kFramesToSettle = 4;
// With kFramesToSettle, each group of requests gets 4 * 0.05 = 0.2 of engine time before the run
// moves on.
constexpr double kFrame = 0.05;
// Serves both as the trophies added to a board and as the factor for a quest streak: a streak of 3
// claims 90.
constexpr int kWonTrophies = 30;
/// The first player of GatewayReplies.
constexpr char kPlayerId[] = "first";

// Run adds the cache component anew each time, so this may be called only once that has been done.
HalvServerDataCache& Model() {
    return *HalvServerDataCache::Insatnce;
}

/// The start-up pass's handlers need its prompts and loading screen, so these apply the replies to the model as they
/// do.
void TakeAccount(const Reply& reply) {
    const auto account = reply.Decode<proto::ProtoResponseAccountExist>();
    // Without a readable reply the sign-in ends here and no authentication request goes out.
    if (!account) return;
    if (account->isexist()) {
        Model().rid = account->rid();
        Model().playerid = account->playerid();
        API.UserInfo.RegisterUserIds(account->rid(), account->playerid());
        Model().modeProgressionContainer.InitModeprogressionContainer(account->playerid(), account->onboardinginfo(),
                                                                      account->offlinegameprogress());
    } else {
        // For an unknown account the progress is kept under the fixed player id, and the offline
        // data counts as synced, as there is nothing on the gateway to merge.
        Model().modeProgressionContainer.UpdatePlayerOnOnChekOfflineData(kPlayerId);
        Model().modeProgressionContainer.offlineDataSyncDone = true;
    }
    // Both branches come here. This request leaves from inside the first one's reply, so the
    // settling frames have to cover two round trips.
    API.Auth.RequestAuth(AuthManager::AuthRequestFor(*account).SerializeAsString())
        .OnReceiveByteResponse([](const Reply& reply) {
            const auto auth = reply.Decode<proto::protoResponseAuth>();
            // An id of zero or less is no sign-in, so the ids registered from the account reply
            // stay in place.
            if (!auth || auth->rid() <= 0) return;
            API.UserInfo.RegisterUserIds(auth->rid(), auth->playerid());
            HalvServerData::Insatnce->AssignAuthInfo(*auth);
        });
}

void TakePlayer(const Reply& reply) {
    const auto player = reply.Decode<proto::ProtoPlayerInformationResponse>();
    // Zero bytes are a valid protobuf message with all fields at their defaults, so the payload is
    // tested too; otherwise an empty reply would overwrite the user's data with blanks.
    if (player && !reply.payload.empty()) HalvServerData::Insatnce->AssignUserInfo(*player);
}

void TakeInventory(const Reply& reply) {
    const auto items = reply.Decode<proto::ProtoInventoryItems>();
    // An unreadable reply leaves the inventory as it was, whereas a readable one without jerseys
    // sets an empty list.
    if (!items) return;
    const proto::ProtoPurchasingItem& jerseys = items->purchasingitem().jersey();
    Model().SetInventory({jerseys.id().begin(), jerseys.id().end()}, StringExtensions::ToInt(jerseys.selectedid()));
}

void TakeMatch(const Reply& reply) {
    const auto match = reply.Decode<proto::ResponseMatchMakingProto>();
    // A reply that found no match leaves the earlier match info alone, and Run reads the
    // opponent's name from there.
    if (match && match->ismatchfound()) Model().SetMatchMakingInfo(*match);
}

/// The sign-in, and then what the dashboard asks for.
void AskForAccount() {
    // The four requests go out together, so the last three do not wait for the sign-in to succeed.
    API.Auth.RequestCheckAcountExist(kPlayerId, 0, "phone", "").OnReceiveByteResponse(&TakeAccount);
    API.PlayerInformation.RequestPlayerInformation().OnReceiveByteResponse(&TakePlayer);
    API.Inventory.RequestInventoryItems().OnReceiveByteResponse(&TakeInventory);
    API.Maintainence.RequestMaintaienceInfo().OnReceiveByteResponse(
        [](const Reply& reply) { MaintainenceHandler::AnnounceVerdictOf(reply.payload); });
}

void AskAsTheDashboard() {
    MinimiseTimer::instance->RequestServerTime();
    BoardRequest::FetchTop10({});
    for (const LeaderboardLeague league : kLeagues) {
        // The second argument is true for just the league that the model says the player is in,
        // which itself may come from a mutated reply.
        BoardRequest::FetchLeague(league, league == Model().seasonInfo.GetLeaderboardLeague(), {});
    }
    QuestDataContainer& quests = Model().GetQuestDataContainer();
    for (const auto& quest : quests.GetDailyQuestList()) {
        // The list can hold empty entries, which have no quest to claim.
        if (!quest) continue;
        QuestServerHandler::RequestClaimQuest(false, quest->QuestNumber, quest->TargetCount, quest->CurrentCount,
                                              quests.GetQuestInfoContainer().dailyQuest.Streak * kWonTrophies, {}, {});
    }
    QuestServerHandler::RequestGameOver();
    // The configuration that the model already holds is sent back unchanged, so replies that
    // reached it travel out again in a request.
    Model().teamConfigurationDataContainer.UpdateTeamConfigurationToServer(
        Model().teamConfigurationDataContainer.teamConfiguration);
    ReferralHandler::RequestVerifyRefferralCode("KFYG5H");
    API.MatchMaker.RequestMatchMaking(Model().GetMatchMakingUserInfo(0), "0", "1").OnReceiveByteResponse(&TakeMatch);
}

/// The boards are ranked as the league screens rank them, with trophies that a match has won.
void RankBoards() {
    LeaderBoardDataContainer& boards = Model().GetLeaderBoardDataContainer();
    std::vector<Standings::Board*> all{&boards.GetTop10Leaderboard()};
    for (const LeaderboardLeague league : kLeagues) all.push_back(&boards.GetLeagueLeaderboard(league));
    // The board after a match is optional and is ranked only when there is one.
    if (auto& afterMatch = boards.GetLeaderBoardAfterGameOver()) all.push_back(&*afterMatch);
    for (Standings::Board* board : all) {
        // The rows and the excerpt are dropped after each board. Nothing checks the order here; a
        // run passes if the ranking gets through whatever numbers the replies held.
        std::vector<Standings::Row> rows = Standings::AllRows(*board);
        Standings::SortByTrophies(rows);
        Standings::Excerpt excerpt = Standings::PickExcerpt(*board);
        Standings::AddTrophies(excerpt, *board, kWonTrophies);
    }
}

/// The input is the gateway's replies, as for gateway_tour: each answers every request of its kind. The client model
/// and the gateway client, alone in an engine, send every request whose reply they take.
class GatewayClientTarget final : public FuzzTarget {
public:
    GatewayClientTarget() {
        // The settings are loaded with an engine in place. It is gone when the constructor ends,
        // before Run creates its own.
        const Engine engine;
        ProjectSetting::InitializeProjectSetting(NetworkAssetManager::Load(Assets::Path("settings.json")));
        // The seeds cover a player who was away for no time, for a week and for a whole season.
        // The first of them is the one that Run holds to a full result, so their order matters.
        for (const auto idleSeconds : {std::int64_t{0}, Calendar::kWeek, Calendar::kWeeksInSeason * Calendar::kWeek}) {
            seeds.push_back(WriteRecords(GatewayReplies(static_cast<int>(idleSeconds))));
        }
    }

private:
    std::vector<std::string> Seeds() const override { return seeds; }

    void Run(const std::string& input) override {
        // Files left by the previous input would otherwise be loaded by this one, and a failure
        // could not be repeated from its input alone.
        Empty(folder.Path());
        Engine engine({.dataFolder = folder.Path(), .wallClock = [] { return kStartClock; }});
        // This value is static and outlives the engine, so it has to be reset by hand for each
        // input.
        ApiConfig::RelationshipId = 0;
        Device::Current().isNetworkReachable = true;
        // The canned gateway is in place before the components are created, so whatever they send
        // meets it.
        Services::Provide<Network>(MakeCannedGateway(CannedReplies(ReadRecords(input))));
        GameObject::Create("StoreManager").Add<StoreManager>();
        GameObject::Create("LivesManager").Add<LivesManager>();
        GameObject::Create("PlayerDataManager").Add<PlayerDataManager2>();
        GameObject& model = GameObject::Create("ServerData");
        model.Add<HalvServerData>();
        model.Add<HalvServerDataCache>();
        model.Add<StatsManager>();
        model.Add<MinimiseTimer>();
        // Here only to say whether the player is signed in: the start-up that it runs needs the screens.
        GameObject::Create("AccountLoginManager").Add<AccountLoginManager>().SetEnabled(false);
        HalvaneClientNetworkManager& client = GameObject::Create("Gateway").Add<HalvaneApiWrapper>().NetworkManager;
        client.RegisterHost("gateway", 1);
        client.InitServer({}, {}, {});

        // The order matters: the dashboard's requests read the quests, league and team that the
        // first group's replies put into the model.
        for (void (*ask)() : {&AskForAccount, &AskAsTheDashboard}) {
            ask();
            for (int frame = 0; frame < kFramesToSettle; ++frame) engine.Step(kFrame);
        }
        RankBoards();
        // A mutated input may fail to sign in or find a match. The unchanged first seed must do
        // both, which shows that the canned replies still reach their handlers.
        Expect(input != seeds.front() || (Model().rid > 0 && Model().matchMakingInfo.opponentName == "Rival"),
               "the replies went astray");
        ExpectNoEngineErrors();
    }

    std::vector<std::string> seeds;
    // Mutated replies often fail to parse, and this keeps protobuf from logging each failure.
    const google::protobuf::LogSilencer silencer;
    const TempFolder folder;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeGatewayClientTarget() {
    return std::make_unique<GatewayClientTarget>();
}

}  // namespace brix::fuzz
