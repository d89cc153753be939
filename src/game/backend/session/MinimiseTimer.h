#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace brix {

/// The server clock that countdowns read, and the watch on time spent in the background: a long absence from the
/// dashboard leads to the career map, a short one refreshes the clock.
class MinimiseTimer : public Component {
public:
    static inline Ref<MinimiseTimer> instance;
    /// Told the seconds of each absence from the dashboard.
    static inline Signal<double> MinimisedTimeCallback;

    double minimizedSeconds = 0;  ///< All such absences of this run.
    double currentMinimizeSeconds = 0;
    bool isPaused = false;

    /// `time` is Unix seconds as decimal text; anything else leaves the clock as it is.
    void UpdateCurrentServerTime(const std::string& time);
    void RequestServerTime();
    /// Unix seconds. Until the backend has told the time, it is the first second of the year 1.
    double GetCurrentTime() const;
    std::int64_t GetUtcTimeInSecond() const;
    std::int64_t GetElapsedDays(std::int64_t installTime) const;

private:
    void OnCreate() override { instance = this; }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void GoToMinimize();
    void GoToMaximize();
    void OnAppResumed(double seconds);

    double lastMinimize = 0;
    std::optional<double> lastServerTimeReceived;
    double receivedAt = 0;  ///< Real time, which the player cannot set.
};

}  // namespace brix
