/*
 * Shows how long maintenance will last. The time is worked out once per call from the server's own
 * two timestamps, so the phone's clock plays no part in it.
 */
#include "game/meta/account/ServerMaintenence.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/backend/session/MaintienceStatusServerInfo.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/StringExtensions.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

std::int64_t UnixTime(const std::string& text) {
    // A negative number counts as 0.
    return std::max<std::int64_t>(0, StringExtensions::ToLong(text));
}

}  // namespace

void ServerMaintenence::OnEnable() {
    AllAnalyticsManager::RecordMaintainenc("trigger");
}

void ServerMaintenence::ShowTIme(const MaintienceStatusServerInfo& info) {
    // Also holds back the career map's multiplayer coach.
    GlobalVariables::ismaintainenceOn = true;
    // At least one minute is shown, even when the end has already passed.
    const std::int64_t left = std::max(kMinute, UnixTime(info.maintainenceEndTime) - UnixTime(info.currentServerTime));
    // With 7500 seconds left, this gives 02H:05M; leftover seconds are dropped.
    _time->text = fmt::format("{:02}H:{:02}M", left % kDay / kHour, left % kHour / kMinute);
}

// The routing also removes this prompt.
void ServerMaintenence::GoToCareerMap() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_LOAD_TO_CAREER_MAP_SCREEN, PlayerPlace::IsStartScene());
    AllAnalyticsManager::RecordMaintainenc("play_offline");
}

}  // namespace brix
