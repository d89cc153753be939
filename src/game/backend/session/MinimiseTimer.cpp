/*
 * Times each stay in the background and keeps a server clock that runs on between replies. A pause
 * stamps the wall clock, and the next gain of focus on the dashboard turns that stamp into an
 * absence in seconds. A short absence asks the backend for the time again, a longer one loads the
 * career map. The clock is a pair, the last server time and the real time at which it came, so
 * reading it needs no request.
 */
#include "game/backend/session/MinimiseTimer.h"

#include <cmath>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/dashboard/MultiplayerDashboardCanvas.h"
#include "proto/gateway.pb.h"

namespace brix {
namespace {

constexpr double kYearOne = -62135596800;
constexpr std::int64_t kYearTenThousand = 253402300800;
constexpr std::int64_t kSecondsPerDay = 86400;

}  // namespace

void MinimiseTimer::OnApplicationPause(bool paused) {
    if (paused) GoToMinimize();
}

void MinimiseTimer::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // This must come before the flag is cleared, because GoToMaximize does nothing unless isPaused
    // is set. Away from the dashboard the flag is cleared without counting the absence.
    if (PersistentSceneManager::Instance && PlayerPlace::IsDashboard()) GoToMaximize();
    isPaused = false;
}

void MinimiseTimer::GoToMinimize() {
    lastMinimize = Time::WallClock();
    currentMinimizeSeconds = 0;
    isPaused = true;
    HalvEventHandler::TriggerEvent(EventID::GAME_MINIMISED);
}

void MinimiseTimer::GoToMaximize() {
    // Focus can return without a pause before it, and lastMinimize would then be the stamp of an
    // older absence.
    if (!isPaused) return;
    currentMinimizeSeconds = Time::WallClock() - lastMinimize;
    minimizedSeconds += currentMinimizeSeconds;
    OnAppResumed(currentMinimizeSeconds);
}

void MinimiseTimer::OnAppResumed(double seconds) {
    MinimisedTimeCallback(seconds);
    if (seconds < HalvaneConfig::TIMEOUT_MINIMSE_IN_DASHBOARD) {
        // Not before the next frame: that one makes up the whole absence, and would time the request out.
        CallAfter(0, {this, &MinimiseTimer::RequestServerTime});
        return;
    }
    if (MultiplayerDashboardCanvas::Instance) MultiplayerDashboardCanvas::Instance->ChangeCameraToOverlay();
    HalvEventHandler::TriggerEvent(EventID::EVENT_LOAD_TO_CAREER_MAP_SCREEN, false);
}

void MinimiseTimer::RequestServerTime() {
    if (!HalvaneApiWrapper::HasApiRoot()) return;
    const auto setClock = [this](const Reply& reply) {
        const auto time = reply.Decode<proto::ProtoCurrentServerTime>();
        if (time) UpdateCurrentServerTime(std::to_string(time->currentutctimeinsecond()));
    };
    HalvaneApiWrapper::API.Configuration.RequestCurrentServerTime().OnReceiveByteResponse({this, setClock});
}

void MinimiseTimer::UpdateCurrentServerTime(const std::string& time) {
    const std::int64_t seconds = StringExtensions::ToLong(time);
    if (seconds <= 0 || seconds >= kYearTenThousand) return;
    lastServerTimeReceived = seconds;
    receivedAt = Time::RealNow();
}

double MinimiseTimer::GetCurrentTime() const {
    // If the backend said 1000 when real time stood at 50, a call at 62.5 gives 1012.5.
    return lastServerTimeReceived ? *lastServerTimeReceived + (Time::RealNow() - receivedAt) : kYearOne;
}

std::int64_t MinimiseTimer::GetUtcTimeInSecond() const {
    // The floor drops the fraction, so 1012.9 gives 1012; llround then only changes the type.
    return std::llround(std::floor(GetCurrentTime()));
}

std::int64_t MinimiseTimer::GetElapsedDays(std::int64_t installTime) const {
    // Whole days only: 172799 seconds after the install is still day 1. The result is hugely
    // negative until the server clock is set.
    return (GetUtcTimeInSecond() - installTime) / kSecondsPerDay;
}

}  // namespace brix
