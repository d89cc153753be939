#pragma once

#include "engine/device/Device.h"

namespace brix::platform {

/// The device behind a window on a desktop: its browser, its clipboard, and a game pad's rumble where there is one.
class DesktopDevice final : public Device {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    void Vibrate(Haptic pattern) override;
    void OpenUrl(std::string_view url) override;
    void CopyToClipboard(std::string_view text) override;
    void KeepScreenAwake(bool awake) override;
    void SetTextInput(bool active) override;
};

}  // namespace brix::platform
