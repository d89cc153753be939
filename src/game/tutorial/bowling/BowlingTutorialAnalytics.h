#pragma once

#include <array>
#include <string>

namespace brix {

/// Counts how the player bowls in one run of the bowling tutorial, and reports the run's start and end.
class BowlingTutorialAnalytics {
public:
    BowlingTutorialAnalytics() = delete;

    /// The three kinds of swipe have the values of their delivery-type buttons.
    enum class AnalyticsDeliveryType { NOINPUT, OFFSPIN, STRAIGHT, LEGSPIN, AUTOWICKET };

    /// Call it just before the tutorial's scene is loaded for play.
    static void Init();
    static void IncreamentDeliveryInput(AnalyticsDeliveryType kind) { ++bowling_input.at(static_cast<int>(kind)); }
    static void EventBowlingStageEnd();
    static void SetFirstInputWicket(bool hasFallen) { first_input_wicket = hasFallen; }
    /// "fast", "spin" or "no_input".
    static void SetBowlingType(std::string type) { bowling_type = std::move(type); }

private:
    static inline double startTime = 0;
    /// A ball hit the stumps before the counted play.
    static inline bool first_input_wicket = false;
    static inline std::array<int, static_cast<int>(AnalyticsDeliveryType::AUTOWICKET) + 1> bowling_input{};
    static inline std::string bowling_type;
};

}  // namespace brix
