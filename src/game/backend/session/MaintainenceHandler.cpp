/*
 * Asks the server whether maintenance or a newer required version stands in the way, and raises
 * the matching event if so. Init opens a new pass and sends the request, and its reply goes on to
 * InitServerHandler, which starts the sign-in when nothing is due. AnnounceVerdictOf applies the
 * same test to a message that already carries the record. Beside this, the player's country is
 * looked up and stored if it is not yet known.
 */
#include "game/backend/session/MaintainenceHandler.h"

#include "engine/async/Waits.h"
#include "engine/device/Preferences.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/InitServerHandler.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/StringExtensions.h"
#include "proto/gateway.pb.h"

namespace brix {
namespace {

constexpr double kCountryLookupDelay = 0.1;

MaintienceStatusServerInfo GetMaintainece(const proto::ProtoMaintainenceInfo& record) {
    return {record.ismaintainenceon(), std::to_string(record.maintainenceendtime()),
            std::to_string(record.currenttime()), std::to_string(record.liveversioncode())};
}

}  // namespace

void MaintainenceHandler::Init() {
    // Must come before the request: it silences replies of the previous pass, and would silence
    // this request's own reply if it came later.
    InitServerHandler::AbandonPass();
    AccountLoginManager::Instance->DestroyNetworkErrorPrompt();
    if (!HalvaneUtils::IsNetworkAvailable()) return InitServerHandler::FailPass();
    RequestMaintainenceInformation();
    GetMyCountry();
}

void MaintainenceHandler::RequestMaintainenceInformation() {
    HalvaneApiWrapper::API.Maintainence.RequestMaintaienceInfo().OnReceiveByteResponse(
        InitServerHandler::InThisPass([](const Reply& reply) {
            const auto record = reply.Decode<proto::ProtoMaintainenceInfo>();
            if (!record) return InitServerHandler::FailPass();
            const MaintienceStatusServerInfo info = GetMaintainece(*record);
            // Set before the hand-over, since the sign-in that follows reads it in
            // SignInProcessDone.
            HalvaneApiWrapper::Instance->IsMaintainenceEnabled = info.IsInMaintenance();
            InitServerHandler::OnReceiveMaintainenceInfo(info);
        }));
}

// A build equal to the live version passes: with live version 42, build 41 must update and build
// 42 need not.
bool MaintainenceHandler::IsMaintainenceOrupdateAvailabel(const MaintienceStatusServerInfo& info) {
    return info.IsInMaintenance() || ProjectSetting::BundleVersionCode < StringExtensions::ToInt(info.version);
}

// Maintenance wins when both are due. If neither is, the global flag is left as it was, and
// OnReceiveMaintainenceInfo clears it.
bool MaintainenceHandler::AnnounceIfDue(const MaintienceStatusServerInfo& info) {
    if (!IsMaintainenceOrupdateAvailabel(info)) return false;
    GlobalVariables::ismaintainenceOn = info.IsInMaintenance();
    HalvEventHandler::TriggerEvent(info.IsInMaintenance() ? EventID::EVENT_SERVER_IN_MAINTAINENCE_MODE
                                                          : EventID::EVENT_SERVER_FORCE_UPDATE_AVAILABLE,
                                   Payload::Of(info));
    return true;
}

// Unlike the reply to the request, an unreadable message is ignored and a clear verdict starts
// nothing.
void MaintainenceHandler::AnnounceVerdictOf(const std::string& message) {
    const auto record = HalvNetSerializer::GetProtoBufStruct<proto::ProtoMaintainenceInfo>(message);
    if (record) AnnounceIfDue(GetMaintainece(*record));
}

void MaintainenceHandler::GetMyCountry() {
    const bool isKnown = !Preferences::GetString(kCountryKey).empty();
    const bool wasSent = !Preferences::GetString(ToString(PlayerPrefKeys::MyCountryUpdate)).empty();
    if (!isKnown) GetMyCountryFromInfoServer();
    // A country that is known but was not yet sent needs no lookup, yet still raises the mark.
    if (!isKnown || !wasSent) shouldUpdateMYcountry = true;
}

Task MaintainenceHandler::GetMyCountryFromInfoServer() {
    co_await Seconds(kCountryLookupDelay);
    HalvaneApiWrapper::Instance->InfoServer.GetCountry([](const std::string& country, bool ok) {
        // A failed or blank lookup stores nothing, so the next Init finds the key empty and asks
        // again.
        if (!ok || StringExtensions::Trim(country).empty()) return;
        PlayerPrefWrapper::SetPlayerPrefsAsString(kCountryKey, country);
        GetMyCountryEvent();
    });
}

}  // namespace brix
