#pragma once

#include <string>
#include <string_view>

namespace brix {

enum class Haptic { Selection, MediumImpact, HeavyImpact, RigidImpact, Failure };

/// What the game asks of the machine it runs on; reach it with Device::Current(). This base is a device that can do
/// nothing, which is all that tests need; the platform provides the real one through Services.
class Device {
public:
    static Device& Current();
    virtual ~Device() = default;

    std::string uniqueId = "device";
    std::string profileName = "player";
    bool isNetworkReachable = true;
    /// The route is the carrier's data network rather than Wi-Fi or a cable.
    bool isOnCarrierData = false;
    /// Frames a second that the game asks for; 0 leaves it to the display.
    int targetFrameRate = 0;
    bool isQuitRequested = false;

    virtual void Vibrate(Haptic /*pattern*/) {}
    virtual void OpenUrl(std::string_view /*url*/) {}
    virtual void CopyToClipboard(std::string_view /*text*/) {}
    virtual void KeepScreenAwake(bool /*awake*/) {}
    /// A text field has taken or lost the keyboard.
    virtual void SetTextInput(bool /*active*/) {}
};

}  // namespace brix
