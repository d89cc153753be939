#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Component.h"

namespace brix {

/// Asks for the game's frame rate when its scene starts.
class GlobalFrameRate : public Component {
private:
    static constexpr int kFramesPerSecond = 60;

    void OnStart() override { Device::Current().targetFrameRate = kFramesPerSecond; }
};

}  // namespace brix
