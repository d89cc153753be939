/*
 * Adds the common parameters to each event, keeps the user properties up to date and passes both
 * on to the analytics kits. OnCreate asks for the advertising id, and OnStart begins a routine
 * that waits for that answer and for the coin balance before it sends the first user properties.
 * Until then UpdateUserProperties does nothing, while events may already go out. An event is built
 * twice, as an ordered list for Firebase and as a table with unique names for Mixpanel.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <array>

#include "engine/async/Waits.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/signin/GoogleSignInManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/economy/StoreManager.h"
#include "game/services/WithKit.h"
#include "game/services/analytics/SessionTracker.h"
#include "game/services/analytics/UserProperties.h"
#include "game/services/startup/ThirdPartyInitializer.h"

namespace brix {
namespace {

// Marks a balance that is not loaded yet, as opposed to a real balance of 0. Events then leave the
// coin parameter out, and the first user properties wait.
constexpr int kNoBalance = -1;
constexpr std::int64_t kSecondsPerDay = 86'400;

// Sent with empty values when the game was opened through a link whose own properties are not
// there yet, which overwrites what an earlier link left on the profile.
constexpr std::array kLinkPropertyNames{"android_passive_deepview",
                                        "3p",
                                        "advertising_partner_name",
                                        "click_timestamp",
                                        "feature",
                                        "match_guaranteed",
                                        "link_title",
                                        "clicked_branch_link",
                                        "id",
                                        "campaign",
                                        "branch_ad_format",
                                        "is_first_session",
                                        "referring_link",
                                        "channel",
                                        "deeplink_no_attribution",
                                        "desktop_url",
                                        "marketing_title",
                                        "marketing",
                                        "android_url",
                                        "ios_url"};

int CoinBalance() {
    // The balance is asked for only when the manager exists and its inventory holds the coin item;
    // until then the answer is kNoBalance.
    const bool isLoaded = StoreManager::instance && StoreManager::StoreInventory.contains(StoreManager::COINS_ITEM_ID);
    return isLoaded ? StoreManager::GetBalance(StoreManager::COINS_ITEM_ID) : kNoBalance;
}

// Shared by the user property and the cohort event, so that both report the same group.
const char* JoystickCohort() {
    return HalvaneConfig::USE_SINGLE_JOYSTICK ? "b" : "a";
}

/// Adds each of `more` whose name is not there yet.
void AddMissing(AnalyticsParameters& table, const AnalyticsParameters& more) {
    for (const AnalyticsParameter& parameter : more) {
        // The table grows during the loop, so a name that occurs twice within `more` is also taken
        // only once, with its first value.
        const auto isNamesake = [&parameter](const AnalyticsParameter& other) { return other.name == parameter.name; };
        if (std::none_of(table.begin(), table.end(), isNamesake)) table.push_back(parameter);
    }
}

/// Stores the flag, and says whether it was new.
bool RaiseFlag(PlayerPrefKeys flag) {
    // The presence of the key alone decides; the stored text is not looked at.
    if (PlayerPrefWrapper::HasKey(flag)) return false;
    PlayerPrefWrapper::SetPlayerPrefsAsString(flag, "Yes");
    return true;
}

// Season and week count from 0 in the cache and from 1 in the properties, so week 0 is sent as
// league 1. The email is empty unless the player is signed in with Google.
AnalyticsParameters ProfileProperties(const HalvServerDataCache& cache) {
    const bool isSignedIn = GoogleSignInManager::IsGoogleSignedIn();
    return {{"rid", std::to_string(cache.rid)},
            {"user_name", GlobalVariables::userGoogleFullName},
            {"email", isSignedIn ? GoogleSignInManager::GetEmailId() : ""},
            {"google_connected", isSignedIn ? 1 : 0},
            {"current_season", std::to_string(cache.seasonInfo.currentSeasonId + 1)},
            {"current_league", std::to_string(cache.seasonInfo.currentWeek + 1)},
            {"total_seasons_played", PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::TotalSeasonsPlayed, 1)},
            {"total_leagues_played", PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::TotalLeaguesPlayed, 1)},
            {"current_trophies", cache.trophies},
            {"total_trophies", UserProperties::pTotalTrophies()}};
}

}  // namespace

void AnalyticsManager::OnCreate() {
    instance = this;
    thirdPartyInitializer = gameObject->Get<ThirdPartyInitializer>();
    // False if the kit is absent or throws, which tells the waiting routine not to wait for an
    // answer.
    adIdSupported = WithKit<AdvertisingIdKit>([this](AdvertisingIdKit& kit) {
        kit.Request({this, [this](const std::string& id, const std::string& error) {
                         advertiserId = id;
                         // Set after an error as well, because the routine waits for an answer and
                         // not for an id; otherwise a refusal would hold back the user properties
                         // for good.
                         adIdRecivied = true;
                         if (!error.empty()) HalvaneUtils::LogError("Error geting ad id: " + error);
                     }});
    });
}

void AnalyticsManager::OnStart() {
    StartRoutine(WaitAndSetUserProperties());
}

Routine AnalyticsManager::WaitAndSetUserProperties() {
    WithKit<MixpanelKit>([](MixpanelKit& kit) {
        if (kit.IsInitialized()) kit.Identify(Device::Current().uniqueId);
    });
    // Going on earlier would send a coin balance of -1, or leave out an advertising id that is
    // still on its way.
    co_await WaitUntil([this] { return CoinBalance() != kNoBalance && (!adIdSupported || adIdRecivied); });
    co_await EndOfFrame();
    co_await EndOfFrame();
    SetUserProperties();
}

void AnalyticsManager::RecordAnalyticsWithUserProperties(const std::string& name,
                                                         const AnalyticsParameters& parameters) {
    const AnalyticsParameters front{
        {"deviceId", Device::Current().uniqueId},
        {"session_id", SessionTracker::SessionId},
        {"session_duration", HalvaneUtils::GetEpochTime() - SessionTracker::SessionStartTime},
        {"counter", counter},
        {"day_since_install", daysSinceInstall}};
    AnalyticsParameters back;
    // Without a loaded balance the coin parameter is left out, so no event reports -1; energy is
    // likewise left out without a lives manager.
    if (const int coins = CoinBalance(); coins >= 0) back.push_back({"coin", coins});
    if (const auto lives = LivesManager::Instance()) back.push_back({"energy", lives->getCurrentLives()});

    // The list may name a parameter twice; in the table the common one wins.
    AnalyticsParameters list = front;
    list.insert(list.end(), parameters.begin(), parameters.end());
    list.insert(list.end(), back.begin(), back.end());
    AnalyticsParameters properties;
    // The first entry of a name is kept, so the parameters in front win over the caller's.
    AddMissing(properties, list);
    // Coins and energy stand last in the list, so a caller's entry of the same name got in first
    // and is replaced here. If the caller passes coin 5 and the balance is 80, the list holds
    // both, while the table first takes 5 and then has 80 in its place.
    for (AnalyticsParameter& property : properties) {
        for (const AnalyticsParameter& common : back) {
            if (property.name == common.name) property = common;
        }
    }
    HalvaneUtils::Log("Analytics event " + name);
    RecordAnalyticsEvent(name, list, properties);
}

void AnalyticsManager::RecordAnalyticsEvent(const std::string& name, const AnalyticsParameters& list,
                                            const AnalyticsParameters& properties) {
    // Events sent before Firebase is ready are not kept for later; Mixpanel is tried either way.
    if (thirdPartyInitializer && thirdPartyInitializer->isFirebaseReady) {
        WithKit<FirebaseKit>([&](FirebaseKit& kit) { kit.LogEvent(name, list); });
    }
    WithKit<MixpanelKit>([&](MixpanelKit& kit) { kit.Track(name, properties); });
    // Raised after sending, whether or not a kit took the event. An event sent with counter 1 is
    // followed by one with 2.
    ++counter;
}

void AnalyticsManager::UpdateUserProperties() {
    // A call dropped here loses nothing, since SetUserProperties reads the current figures when
    // the routine reaches it.
    if (userPropertiesReadyToSet) SetUserProperties();
}

void AnalyticsManager::HandleOnReceivePlayerInformation() {
    // Set before the refresh, so that this one includes the profile. If the refresh is still held
    // back, the first full set picks the profile up.
    playerInfoReceiviedFromSever = true;
    UpdateUserProperties();
}

std::string AnalyticsManager::InstallTime() {
    return Preferences::GetString(ToString(PlayerPrefKeys::HasInstalled));
}

void AnalyticsManager::SetUserProperties() {
    const std::int64_t now = HalvaneUtils::GetEpochTime();
    // Stored only when there is none, so the install time stays the same in later runs and
    // daysSinceInstall can grow.
    if (InstallTime().empty())
        PlayerPrefWrapper::SetPlayerPrefsAsString(PlayerPrefKeys::HasInstalled, std::to_string(now));
    // The clamp keeps the time between 0 and now, so a device clock that was set back gives 0 days
    // and not a negative number.
    const std::int64_t installed = std::clamp<std::int64_t>(std::strtoll(InstallTime().c_str(), nullptr, 10), 0, now);
    // Counts whole days and drops the rest: 200,000 seconds after the install give 2, as two days
    // are 172,800 seconds.
    daysSinceInstall = static_cast<int>((now - installed) / kSecondsPerDay);

    const bool isOnboarded = PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::OnboardingStatus);
    const auto lives = LivesManager::Instance();
    AnalyticsParameters properties{
        {"deviceId", Device::Current().uniqueId},
        {"install_time", InstallTime()},
        {"total_sessions_started", SessionTracker::SessionNumber},
        {"total_days_since_install", daysSinceInstall},
        {"total_matches_started", UserProperties::pTotalMatchesStarted()},
        {"total_multiplayer_matches_won", UserProperties::pTotalMultiplayerMatchesWon()},
        {"total_multiplayer_matches_lost", UserProperties::pTotalMultiplayerMatchesLost()},
        {"total_multiplayer_matches_started", UserProperties::pTotalMultiplayerMatchesStarted()},
        {"total_matches_won", UserProperties::pTotalMatchesWon()},
        {"total_matches_lost", UserProperties::pTotalMatchesLost()},
        {"current_level_unlocked", isOnboarded ? GlobalVariables::HighestUnlockedLevelIndex + 1 : 0},
        {"current_resource_coin", CoinBalance()},
        {"current_resource_energy", lives ? lives->getCurrentLives() : 0}};
    // The cache is read only once player information has arrived. AddMissing leaves existing names
    // alone, so the profile cannot replace a property above, and a link property can replace
    // neither.
    if (playerInfoReceiviedFromSever) AddMissing(properties, ProfileProperties(*HalvServerDataCache::Insatnce));
    AddMissing(properties, LinkProperties());
    if (GlobalVariables::receivedFirebaseConfig) properties.push_back({"test_cohort_joystick", JoystickCohort()});
    if (adIdSupported && !advertiserId.empty()) properties.push_back({"advertiser_id", advertiserId});

    // Opens UpdateUserProperties; from here on each of its calls sends a full set again.
    userPropertiesReadyToSet = true;
    WithKit<MixpanelKit>([&properties](MixpanelKit& kit) { kit.SetPeopleProperties(properties); });
}

// Answers with the link's own properties once they are assigned, with blanks while only the
// opening through a link is known, and with an empty list otherwise.
AnalyticsParameters AnalyticsManager::LinkProperties() const {
    if (branchPropertiesDict) return *branchPropertiesDict;
    AnalyticsParameters blanks;
    if (isGameOpenThroughBranchLink) {
        for (const char* name : kLinkPropertyNames) blanks.push_back({name, ""});
    }
    return blanks;
}

// Sends the cohort at most twice for one set of preferences. The first call raises
// HasAppInstalledBefore and goes on; the second finds it, raises the other two flags and goes on;
// from the third on the last flag is already there and the function returns.
void AnalyticsManager::RecordABEvent() {
    if (!RaiseFlag(PlayerPrefKeys::HasAppInstalledBefore)) {
        RaiseFlag(PlayerPrefKeys::SentJoystickEventOnUpdateInstall);
        if (!RaiseFlag(PlayerPrefKeys::SentJoystickEventOnGameStartAgain)) return;
    }
    // Has to be set before the refresh, because SetUserProperties adds the cohort only when it is
    // true.
    GlobalVariables::receivedFirebaseConfig = true;
    UpdateUserProperties();
    RecordAnalyticsWithUserProperties("test_cohort_joystick", {{"cohort ", JoystickCohort()}});
}

}  // namespace brix
