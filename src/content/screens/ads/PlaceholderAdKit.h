#pragma once

#include "engine/kits/AdKit.h"

namespace brix {

class GameObject;

/// The ad kit of a desktop: its video is a short drawn loop. Closing it early forfeits the reward, and losing the
/// network makes it fail.
class PlaceholderAdKit final : public AdKit {
public:
    void Initialize(const std::string& /*appKey*/) override { isInitialized = true; }
    /// The video counts frames, and a paused application gets none.
    void SetApplicationPaused(bool /*paused*/) override {}
    void ShowRewardedVideo(const std::string& placement) override;

private:
    Ref<GameObject> video;
    bool isInitialized = false;
};

}  // namespace brix
