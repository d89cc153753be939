/*
 * Passes the engine's device requests to SDL. The joystick subsystem is held from constructor to
 * destructor, and Vibrate opens pads as it meets them, so one plugged in later takes part from the
 * next call on. Links are filtered by scheme before they reach the desktop.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Diagnostics.h"

namespace brix::platform {
namespace {

struct Rumble {
    Uint16 low = 0;
    Uint16 high = 0;
    Uint32 milliseconds = 0;
};

// Strengths run from 0 to 0xFFFF for the low- and high-frequency motors: HeavyImpact drives the
// low one fully for 150 ms.
constexpr Rumble RumbleOf(Haptic pattern) {
    switch (pattern) {
        case Haptic::Selection: return {0, 0x5000, 30};
        case Haptic::MediumImpact: return {0x7000, 0x7000, 80};
        case Haptic::HeavyImpact: return {0xFFFF, 0x9000, 150};
        case Haptic::RigidImpact: return {0x3000, 0xFFFF, 45};
        case Haptic::Failure: return {0xC000, 0x3000, 400};
    }
    return {};
}

}  // namespace

DesktopDevice::DesktopDevice() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

DesktopDevice::~DesktopDevice() {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);  // Closes the pads too.
}

void DesktopDevice::Vibrate(Haptic pattern) {
    const Rumble rumble = RumbleOf(pattern);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // Looks for an already open pad first, since each SDL_JoystickOpen adds to the pad's
        // reference count.
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!pad) pad = SDL_JoystickOpen(index);
        if (pad) SDL_JoystickRumble(pad, rumble.low, rumble.high, rumble.milliseconds);
    }
}

void DesktopDevice::OpenUrl(std::string_view url) {
    // The desktop would as readily open a file or start a program.
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isLink || SDL_OpenURL(std::string(url).c_str()) != 0) EngineLog::Warning(fmt::format("cannot open {}", url));
}

void DesktopDevice::CopyToClipboard(std::string_view text) {
    // The copy supplies the terminating null that SDL needs and a string_view does not promise.
    SDL_SetClipboardText(std::string(text).c_str());
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::SetTextInput(bool active) {
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace brix::platform
