#pragma once

#include <string>

#include "engine/async/Routine.h"
#include "game/backend/gateway/RequestCallback.h"
#include "game/backend/session/MaintienceStatusServerInfo.h"

namespace brix {

/// One pass of the start-up: it connects, and once the player is authenticated it fetches the migration, the player
/// information and the inventory, then hands over to the dashboard load.
class InitServerHandler {
public:
    static void InitServer();
    static void OnReceiveMaintainenceInfo(const MaintienceStatusServerInfo& info);
    static void OnAuthenticationDone() { RequestDataMigraiton(); }
    static Task OnReferralCheckDone();

    /// A handler that is skipped once the current pass has been abandoned. Without it, a request that times out long
    /// after the player went on offline would pull him out of whatever he is playing.
    static ReplyHandler InThisPass(void (*handler)(const Reply&));
    static void AbandonPass();
    static void FailPass();

    /// Moves the loading bar on by one step.
    static void AdvanceLoadingBar();
    static void RecordLoadingStep(const std::string& step);
    static void RecordLoadingCompleted();
    /// Seconds since the pass began, to one decimal.
    static double GetElapsTimeSinceLoading();
    static void RestrtStartTime();

private:
    static Task TriggerLoadingScreenStartEvents();
    static void RequestDataMigraiton();
    static void RequestPlayerInfomation();
    static void RequestUpdateName(const std::string& currentName);
    static void RequestInventoryItems();

    static inline double startTime = 0;
};

}  // namespace brix
