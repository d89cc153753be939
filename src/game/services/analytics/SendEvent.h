#pragma once

#include <string>

#include "game/frame/state/GlobalVariables.h"
#include "game/services/analytics/AnalyticsManager.h"

/// What the sources of the event catalogue share.
namespace brix::analytics {

inline void Send(const std::string& name, const AnalyticsParameters& parameters = {}) {
    if (AnalyticsManager::instance) AnalyticsManager::instance->RecordAnalyticsWithUserProperties(name, parameters);
}

inline AnalyticsParameter SelectedLevel() {
    return {"level", GlobalVariables::CurrentSelectedLevelIndex + 1};
}

/// A number that is sent as text.
inline AnalyticsParameter AsText(const char* name, int value) {
    return {name, std::to_string(value)};
}

}  // namespace brix::analytics
