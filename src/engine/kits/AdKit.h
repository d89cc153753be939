#pragma once

#include <optional>
#include <string>

#include "engine/core/Signal.h"

namespace brix {

struct AdImpression {
    std::string network;
    std::optional<double> revenue;
};

/// The rewarded-video service. A video that is shown reports its impression, then its reward if it was watched to the
/// end, then that it has closed.
class AdKit {
public:
    virtual ~AdKit() = default;

    Signal<const std::optional<AdImpression>&> impressionSucceeded;
    Signal<> rewarded;
    Signal<> closed;
    /// With an error code.
    Signal<int> showFailed;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
};

}  // namespace brix
