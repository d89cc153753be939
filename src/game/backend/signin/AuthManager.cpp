/*
 * Takes a signed-in player through an account check and then the authentication itself.
 * ReadyForAuthentication starts the check, and its reply fills the client model and decides
 * between authenticating now and loading the career map. A successful authentication registers the
 * ids, fills the account data and tells the login manager before it reports the pass as done; a
 * failed one fails the pass. The replies come back through InitServerHandler, which also keeps the
 * loading steps and the bar.
 */
#include "game/backend/signin/AuthManager.h"

#include <utility>

#include "engine/async/Waits.h"
#include "engine/device/Preferences.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerData.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/InitServerHandler.h"
#include "game/backend/session/MaintainenceHandler.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/StringExtensions.h"
#include "proto/account.pb.h"

namespace brix {
namespace {

// Counts the first request too, so there are at most two repeats.
constexpr int kAccountCheckTries = 3;
constexpr double kCountryUpdateDelay = 0.01;

const PlayerAuthInfo& Identity() {
    return AccountLoginManager::Instance->startupSignInIinformation.playerAuthInfo;
}

// All three must hold: the account exists, its highest unlocked level has reached the multiplayer
// level, and its onboarding id is no longer 0.
bool StartsOnDashboard(const proto::ProtoResponseAccountExist& account) {
    return account.isexist() &&
           account.offlinegameprogress().highestunlockedlevel() >= HalvaneConfig::MULTIPLAYER_UNLOCK_LEVEL &&
           account.onboardinginfo().mvponboardingcompletedid() != 0;
}

// Runs before the choice of the next step, so the model is filled whichever way the player goes.
// Without an account there is no backend progress to take over: the progression is tied to the
// local PlayerID and its sync is marked as done here.
void TakeAccount(const proto::ProtoResponseAccountExist& account) {
    HalvServerDataCache& model = *HalvServerDataCache::Insatnce;
    ModeProgressionContainer& progression = model.modeProgressionContainer;
    if (account.isexist()) {
        model.rid = account.rid();
        model.playerid = account.playerid();
        HalvaneApiWrapper::API.UserInfo.RegisterUserIds(account.rid(), account.playerid());
        progression.InitModeprogressionContainer(account.playerid(), account.onboardinginfo(),
                                                 account.offlinegameprogress());
    } else {
        progression.UpdatePlayerOnOnChekOfflineData(Identity().PlayerID);
        progression.offlineDataSyncDone = true;
    }
}

}  // namespace

void AuthManager::ReadyForAuthentication() {
    // Cleared for each new pass, so that a sync finished in an earlier pass does not count for
    // this one.
    HalvServerDataCache::Insatnce->modeProgressionContainer.offlineDataSyncDone = false;
    counter = 0;
    RequestAccountExist();
}

void AuthManager::RequestAccountExist() {
    ++counter;
    const PlayerAuthInfo& player = Identity();
    HalvaneApiWrapper::API.Auth
        .RequestCheckAcountExist(player.PlayerID, player.Rid, AccountLoginManager::GetDeviceId(), player.EmailId)
        .OnReceiveByteResponse(InitServerHandler::InThisPass(OnAccountChecked));
}

void AuthManager::OnAccountChecked(const Reply& reply) {
    const auto account = reply.Decode<proto::ProtoResponseAccountExist>();
    // The counter rises before each request goes out. Unreadable replies at counts 1 and 2 ask
    // again, and one at count 3 fails the pass. These paths leave early, so neither the model nor
    // the loading bar moves.
    if (!account) return counter < kAccountCheckTries ? RequestAccountExist() : InitServerHandler::FailPass();

    TakeAccount(*account);
    // The step is left out for a player without an account who is not on the career map; he is
    // sent there first.
    if (account->isexist() || PlayerPlace::IsCareerMap()) InitServerHandler::RecordLoadingStep("verify_acc_exist");
    // On the career map authentication goes ahead even if the check found no account; the request
    // then carries isexist as false. Elsewhere, an existing account below the multiplayer level is
    // sent to the map as well.
    if (PlayerPlace::IsCareerMap() || StartsOnDashboard(*account)) {
        RequestAuth(*account);
    } else {
        HalvEventHandler::TriggerEvent(EventID::EVENT_LOAD_TO_CAREER_MAP_SCREEN, true);
    }
    InitServerHandler::AdvanceLoadingBar();
}

// Hands the findings of the account check back to the backend unchanged. Only the default device
// id is worked out here, from the account's device id.
proto::ProtoRequestAuth AuthManager::AuthRequestFor(const proto::ProtoResponseAccountExist& account) {
    proto::ProtoRequestAuth request;
    request.set_rid(account.rid());
    request.set_playerid(account.playerid());
    request.set_deviceid(account.deviceid());
    request.set_defaultdeviceid(api::DefaultDeviceId(account.deviceid()));
    request.set_isexist(account.isexist());
    request.set_isdeviceaccountexist(account.isdeviceaccountexist());
    request.set_isdefaultdeviceaccountexist(account.isdefaultdeviceidaccountexist());
    request.set_isplayerinfomigrationdone(account.isplayerinformationmigrationdone());
    request.set_isfreshinstall(account.isfreshinstall());
    request.set_emailid(account.emailid());
    return request;
}

void AuthManager::RequestAuth(const proto::ProtoResponseAccountExist& account) {
    HalvaneApiWrapper::API.Auth.RequestAuth(AuthRequestFor(account).SerializeAsString())
        .OnReceiveByteResponse(InitServerHandler::InThisPass(OnAuthenticated));
}

void AuthManager::OnAuthenticated(const Reply& reply) {
    const auto account = reply.Decode<proto::protoResponseAuth>();
    // A reply can decode and still carry no account, so a rid of 0 or less counts as a failure.
    if (account && account->rid() > 0) {
        // For a player whose check found no account this is the first time the ids are registered,
        // as TakeAccount does so only for an existing one.
        HalvaneApiWrapper::API.UserInfo.RegisterUserIds(account->rid(), account->playerid());
        HalvServerData::Insatnce->AssignAuthInfo(*account);
        AccountLoginManager::Instance->AuthSuccess();
        // Reading the flag also clears it, so one request for an update sends the country once.
        // The login does not wait for the outcome.
        if (std::exchange(MaintainenceHandler::shouldUpdateMYcountry, false)) RequestUpdateMyCountry();
        InitServerHandler::OnAuthenticationDone();
        InitServerHandler::RecordLoadingStep("auth_success");
    } else {
        InitServerHandler::RecordLoadingStep("auth_failure");
        InitServerHandler::FailPass();
    }
    InitServerHandler::AdvanceLoadingBar();
}

Task AuthManager::RequestUpdateMyCountry() {
    co_await Seconds(kCountryUpdateDelay);
    // Read after the delay, so a country stored in the meantime is still picked up.
    const std::string country = Preferences::GetString(MaintainenceHandler::kCountryKey);
    if (StringExtensions::Trim(country).empty()) co_return;
    // The callback holds its own copy of the country, because this routine and its locals are gone
    // by the time the reply comes. The preferences and the model change only once the backend has
    // accepted the value.
    HalvaneApiWrapper::API.UserInfo.RequestUpdateUserCountry(country).OnReceiveStringResponse(
        Unowned([country](const Reply& reply) {
            if (!reply.status) return;
            PlayerPrefWrapper::SetPlayerPrefsAsString(PlayerPrefKeys::MyCountry, country);
            PlayerPrefWrapper::SetPlayerPrefsAsString(PlayerPrefKeys::MyCountryUpdate, country);
            HalvServerData::Insatnce->countryName = country;
        }));
}

}  // namespace brix
