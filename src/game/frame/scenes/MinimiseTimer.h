#pragma once

#include "engine/scene/Component.h"

namespace brix::Tamber {

/// Raises GAME_MINIMISED when the game goes to the background, and GAME_MAXIMISED when it comes back.
class MinimiseTimer : public Component {
public:
    static inline Ref<MinimiseTimer> Instance;

    double lastMinimize = 0;      ///< Wall-clock seconds.
    double minimizedSeconds = 0;  ///< Of all periods in the background.
    double currentMinimizeSeconds = 0;
    bool isPaused = false;

private:
    void OnCreate() override { Instance = this; }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace brix::Tamber
