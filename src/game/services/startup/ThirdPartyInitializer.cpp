/*
 * Brings up the outside kits in timed stages and then announces the end of the start-up. StartKits
 * runs the sequence, and StartSession polls the flag that the callback in StartFirebase sets. The
 * remote configuration has its own chain of callbacks: InitRemoteConfig sets a default,
 * OnDefaultsSet starts the fetch, and OnFetched stores the switch.
 */
#include "game/services/startup/ThirdPartyInitializer.h"

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/kits/AdKit.h"
#include "engine/kits/AnalyticsKits.h"
#include "engine/kits/RemoteConfigKit.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/services/WithKit.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/startup/BranchManager.h"
#include "game/services/startup/HalvFacebook.h"

namespace brix {
namespace {

constexpr double kStageGap = 0.35;
constexpr double kSettleTime = 0.45;
constexpr double kAdKitDelay = 0.25;
constexpr double kSocialKitDelay = 0.1;
/// How long the start waits for an analytics kit that neither comes up nor fails. A cold start on a slow phone can take
/// half a minute; a kit that has not answered by this time is taken to be lost, and the game goes on without it.
constexpr double kFirebasePatience = 45;
// Used both to set the default and to read the value back, so the two must stay the same.
constexpr char kSingleJoystickKey[] = "use_single_joystick";

Task StartAdKit() {
    co_await RealSeconds(kAdKitDelay);
    WithKit<AdKit>([](AdKit& kit) { kit.Initialize(ProjectSetting::GetIornSourceApiKey()); });
}

Task StartSocialKit() {
    co_await RealSeconds(kSocialKitDelay);
    HalvFacebook::Initialize();
}

void StartMixpanel(MixpanelKit& kit) {
    kit.Initialize(ProjectSetting::enableDebugDefine ? ProjectSetting::GetMixPaneDebugToken()
                                                     : ProjectSetting::GetMixPaneRunTimeToken());
    kit.Identify(Device::Current().uniqueId);
}

void OnFetched(bool succeeded) {
    if (!succeeded) return HalvaneUtils::Log("[Firebase] Fetch encountered an error.");
    WithKit<RemoteConfigKit>([](RemoteConfigKit& kit) {
        // The read comes before Activate, so it returns what was active until now, and the values
        // just fetched show up at a later read. After a failed fetch the switch keeps its value.
        HalvaneConfig::USE_SINGLE_JOYSTICK = kit.GetBool(kSingleJoystickKey);
        kit.Activate();
    });
}

}  // namespace

void ThirdPartyInitializer::OnStart() {
    StartRoutine(StartKits());
}

Routine ThirdPartyInitializer::StartKits() {
    co_await EndOfFrame();
    StartFirebase();
    co_await Seconds(kStageGap);
    // Not awaited: the ad kit's own delay of 0.25 seconds runs within the next gap of 0.35, so its
    // Initialize comes about 0.1 seconds before Mixpanel's.
    StartAdKit();
    co_await Seconds(kStageGap);
    WithKit<MixpanelKit>(StartMixpanel);
    BranchManager::Init();
    // Waits 0.35 + 0.45 = 0.8 seconds, which puts the session start about 1.5 seconds after the
    // Firebase check began.
    co_await Seconds(kStageGap + kSettleTime);
    StartRoutine(StartSession());
    StartSocialKit();
}

void ThirdPartyInitializer::StartFirebase() {
    const Action<const std::string&> onAnswer{
        this, [this](const std::string& problem) {
            hasFirebaseAnswered = true;
            // An empty problem means success. A failure counts as an answer too, so it also ends
            // the wait in StartSession.
            isFirebaseReady = problem.empty();
            if (!isFirebaseReady) HalvaneUtils::LogError("Could not resolve all Firebase dependencies: " + problem);
        }};
    // When WithKit returns false, no callback is to be expected; without the flag set here,
    // StartSession would wait for the full 45 seconds.
    if (!WithKit<FirebaseKit>([&onAnswer](FirebaseKit& kit) { kit.CheckDependencies(onAnswer); })) {
        hasFirebaseAnswered = true;
    }
}

Routine ThirdPartyInitializer::StartSession() {
    // The patience is counted from here, not from the start of the check. The event below is sent
    // after a success, a failure or a timeout alike, so it does not tell its listeners whether
    // isFirebaseReady is set.
    const double giveUpAt = Time::RealNow() + kFirebasePatience;
    while (!hasFirebaseAnswered && Time::RealNow() < giveUpAt) co_await NextFrame();
    AllAnalyticsManager::RecordSessionStartedEvent();
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_THIRD_PARTY_INITIALIZE_COMPLETE);
}

void ThirdPartyInitializer::OnApplicationPause(bool paused) {
    WithKit<AdKit>([paused](AdKit& kit) { kit.SetApplicationPaused(paused); });
}

void ThirdPartyInitializer::InitRemoteConfig() {
    HalvaneUtils::Log("Enabling data collection.");
    WithKit<RemoteConfigKit>([this](RemoteConfigKit& kit) {
        kit.SetDefault(kSingleJoystickKey, false, {this, &ThirdPartyInitializer::OnDefaultsSet});
    });
}

void ThirdPartyInitializer::OnDefaultsSet(bool succeeded) {
    if (!succeeded) return HalvaneUtils::LogError("Config failed");
    HalvaneUtils::Log("RemoteConfig configured and ready!");
    WithKit<RemoteConfigKit>([](RemoteConfigKit& kit) { kit.Fetch(&OnFetched); });
}

}  // namespace brix
