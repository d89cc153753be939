#pragma once

#include <string>

namespace brix {

enum class CoachImageType { PointUpward, SayHi, Doubtful, Thumbsup };

/// How the coach accompanies one stage of the multiplayer tutorial.
struct CoachData {
    /// Seconds that the bar takes to fill; with 0 it never does.
    float sliderTimer = 0;
    std::string coachTitle;
    /// The background fades in, where it would otherwise darken at once.
    bool canBgAnimate = true;
    bool isBgDisabled = false;
    CoachImageType coachType = CoachImageType::PointUpward;
    /// The player ends the stage, not the bar.
    bool isTriggerNextOnClick = false;
};

}  // namespace brix
