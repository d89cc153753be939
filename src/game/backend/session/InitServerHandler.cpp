/*
 * Runs the start-up as a chain in which each reply handler sends the next request and moves the
 * loading bar on. InitServer connects or starts the server check, a clear check leads to the
 * sign-in, and authentication starts the migration, player information and inventory requests. A
 * reply that fails its check raises the fetch error event and breaks the chain. The handlers are
 * tied to a token that stands for the current pass, so replacing the token silences replies still
 * on their way.
 */
#include "game/backend/session/InitServerHandler.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/async/Waits.h"
#include "engine/core/EngineState.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerData.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/MaintainenceHandler.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/StringExtensions.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "proto/player.pb.h"

namespace brix {
namespace {

constexpr double kPauseBeforeDashboard = 1.5;

/// The owner of the current pass's reply handlers.
struct Pass {
    std::unique_ptr<Object> token = std::make_unique<Object>();
};

// Code that waits must hold the result in a Ref, as OnReferralCheckDone does, because AbandonPass
// destroys the object.
Object* CurrentPass() {
    return EngineState<Pass>().token.get();
}

}  // namespace

// The clock restarts first, so the recorded steps are timed from here. A connected client starts
// the server check only on the career map or the start scene.
void InitServerHandler::InitServer() {
    RestrtStartTime();
    AccountLoginManager::ActivateLoadingScreen();
    if (!HalvaneUtils::IsNetworkAvailable()) {
        FailPass();
    } else if (!HalvaneApiWrapper::Instance->IsClientConnected()) {
        HalvaneApiWrapper::Instance->ConnecteToServer();
    } else if (PlayerPlace::IsCareerMap() || PlayerPlace::IsStartScene()) {
        MaintainenceHandler::Init();
    }
    TriggerLoadingScreenStartEvents();
}

// InitServer does not wait for this. The event is held back until the analytics kit is
// initialized, and dropped if there is no kit.
Task InitServerHandler::TriggerLoadingScreenStartEvents() {
    if (!Services::Find<MixpanelKit>()) co_return;
    co_await WaitUntil([] { return Services::Get<MixpanelKit>().IsInitialized(); });
    AllAnalyticsManager::RecordLoadingStarted();
}

void InitServerHandler::OnReceiveMaintainenceInfo(const MaintienceStatusServerInfo& info) {
    // A due prompt stops the chain here, before any sign-in.
    if (MaintainenceHandler::AnnounceIfDue(info)) return;
    GlobalVariables::ismaintainenceOn = false;
    AccountLoginManager::Instance->Init();
}

ReplyHandler InitServerHandler::InThisPass(void (*handler)(const Reply&)) {
    return {CurrentPass(), handler};
}

void InitServerHandler::AbandonPass() {
    // The new Pass brings its own token and the old one is destroyed with its owner, so handlers
    // made from now on belong to the new pass.
    EngineState<Pass>() = {};
}

void InitServerHandler::FailPass() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_ONAPI_FETCH_ERROR);
}

void InitServerHandler::AdvanceLoadingBar() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_TRIGGER_LOADING_PERCENTAGE, false);
}

void InitServerHandler::RecordLoadingStep(const std::string& step) {
    AllAnalyticsManager::RecordLoadingProgress(step, fmt::format("{}", GetElapsTimeSinceLoading()));
}

void InitServerHandler::RecordLoadingCompleted() {
    AllAnalyticsManager::RecordLoadingCompleted(fmt::format("{}", GetElapsTimeSinceLoading()));
}

double InitServerHandler::GetElapsTimeSinceLoading() {
    // Scaling by ten before rounding keeps one decimal: 3.14 s becomes 31.4, then 31, then 3.1.
    return std::round((Time::WallClock() - startTime) * 10) / 10;
}

void InitServerHandler::RestrtStartTime() {
    startTime = Time::WallClock();
}

void InitServerHandler::RequestDataMigraiton() {
    HalvaneApiWrapper::API.Auth
        .RequestMigration(GlobalVariables::DataMigrationVersion, ProjectSetting::Version,
                          std::to_string(ProjectSetting::BundleVersionCode), "")
        .OnReceiveStringResponse(InThisPass([](const Reply& reply) {
            if (!reply.status) return FailPass();
            RequestPlayerInfomation();
            AdvanceLoadingBar();
            RecordLoadingStep("migration");
        }));
}

void InitServerHandler::RequestPlayerInfomation() {
    HalvaneApiWrapper::API.PlayerInformation.RequestPlayerInformation().OnReceiveByteResponse(
        InThisPass([](const Reply& reply) {
            const auto player = reply.Decode<proto::ProtoPlayerInformationResponse>();
            // An empty payload is a valid protobuf message with default values, so decoding alone
            // would accept it as a blank player.
            if (!player || reply.payload.empty()) return FailPass();
            HalvServerData::Insatnce->AssignUserInfo(*player);
            RequestUpdateName(player->userinfo().name());
            if (AnalyticsManager::instance) AnalyticsManager::instance->HandleOnReceivePlayerInformation();
            RequestInventoryItems();
            AdvanceLoadingBar();
            RecordLoadingStep("player_info");
        }));
}

// Sends the shortened sign-in name only if it is not blank and differs from the server's. The
// reply is ignored, and the cache and the leaderboard row take the new name at once.
void InitServerHandler::RequestUpdateName(const std::string& currentName) {
    const std::string& name = GlobalVariables::userShortGoogleName;
    if (StringExtensions::Trim(name).empty() || name == currentName) return;
    HalvaneApiWrapper::API.UserInfo.RequestUpdateName(name).OnReceiveByteResponse(nullptr);
    HalvServerDataCache::Insatnce->userName = name;
    HalvServerDataCache::Insatnce->leaderBoardDataContainer.RenameOwnRow(name);
}

void InitServerHandler::RequestInventoryItems() {
    HalvaneApiWrapper::API.Inventory.RequestInventoryItems().OnReceiveByteResponse(InThisPass([](const Reply& reply) {
        const auto items = reply.Decode<proto::ProtoInventoryItems>();
        if (!items) return FailPass();
        // This call returns at its pause, so the inventory below is stored before the dashboard
        // load begins. It also moves the bar, which makes two steps for this reply.
        OnReferralCheckDone();
        const proto::ProtoPurchasingItem& jerseys = items->purchasingitem().jersey();
        HalvServerDataCache::Insatnce->SetInventory({jerseys.id().begin(), jerseys.id().end()},
                                                    StringExtensions::ToInt(jerseys.selectedid()));
        AdvanceLoadingBar();
        RecordLoadingStep("inventory_items");
    }));
}

// The last link of the chain. If the pass is abandoned during the pause, the Ref turns null and
// the dashboard is not loaded. An open update or maintenance prompt also keeps the player where he
// is.
Task InitServerHandler::OnReferralCheckDone() {
    AdvanceLoadingBar();
    const Ref<Object> pass = CurrentPass();
    co_await Seconds(kPauseBeforeDashboard);
    // Asked after the pause, since the inventory reply itself can bring a prompt up.
    const Ref<AccountLoginManager> account = AccountLoginManager::Instance;
    if (!pass || account->IsForeceUpdateEnable() || account->IsMaintainenceEnable()) co_return;
    account->OnGotoDahboard(kDashboardScene, true);
}

}  // namespace brix
