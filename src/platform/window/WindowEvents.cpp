#include "platform/window/WindowEvents.h"

#include <SDL.h>
#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/ui/InputField.h"

namespace brix::platform {
namespace {

using Kind = InputEvent::Kind;

constexpr int kMouseFinger = 0;

/// `share` runs from 0 to 1 across the window, from its top left corner.
Vector2 ToCanvas(Vector2 share) {
    return Vector2{share.x, 1 - share.y} * Display::CanvasSize();
}

void Paste(double time) {
    char* text = SDL_GetClipboardText();
    Input::Post({.kind = Kind::Text, .text = text, .time = time});
    SDL_free(text);
}

void HandleKey(Kind kind, const SDL_KeyboardEvent& event, double time) {
    const SDL_Keycode key = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
    const bool isTyping = SDL_IsTextInputActive();
    if (isTyping && kind == Kind::KeyDown && key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        Paste(time);
    } else if (!event.repeat || isTyping) {
        Input::Post({.kind = kind, .text = SDL_GetKeyName(key), .time = time});
    }
}

}  // namespace

double RealTimeOfStamp(std::uint32_t stamp, std::uint32_t ticks, double lastFrameTime, double frameTime) {
    // Whole milliseconds that wrap after 49 days; an event queued while polling is stamped after `ticks`.
    const auto age = static_cast<std::int32_t>(ticks - stamp);
    return std::clamp(frameTime - age / 1000.0, lastFrameTime, frameTime);
}

void WindowEvents::Listen() {
    SDL_PumpEvents();
}

void WindowEvents::Pump(double frameTime) {
    const bool isTyping = static_cast<bool>(InputField::Focused());
    if (isTyping != static_cast<bool>(SDL_IsTextInputActive())) Device::Current().SetTextInput(isTyping);
    const double lastFrameTime = Time::RealNow();
    const Uint32 ticks = SDL_GetTicks();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL stamps an event as it takes it in, by the millisecond. Moves taken in together share a stamp, as a
        // mouse's several moves within a millisecond do: each is posted as it is, in order, and the last of a stamp
        // is where the finger was at that moment.
        eventTime = RealTimeOfStamp(event.common.timestamp, ticks, lastFrameTime, frameTime);
        Handle(event);
    }
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Device::Current().isQuitRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_MOUSEMOTION:
            HandleMouse(Kind::FingerMove, event.motion.windowID, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            HandleMouse(event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp, event.button.windowID,
                        event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            Input::Post(
                {.kind = Kind::Wheel, .position = mousePosition, .wheel = event.wheel.preciseY, .time = eventTime});
            break;
        case SDL_FINGERDOWN: HandleTouch(Kind::FingerDown, event); break;
        case SDL_FINGERMOTION: HandleTouch(Kind::FingerMove, event); break;
        case SDL_FINGERUP: HandleTouch(Kind::FingerUp, event); break;
        case SDL_KEYDOWN: HandleKey(Kind::KeyDown, event.key, eventTime); break;
        case SDL_KEYUP: HandleKey(Kind::KeyUp, event.key, eventTime); break;
        case SDL_TEXTINPUT: Input::Post({.kind = Kind::Text, .text = event.text.text, .time = eventTime}); break;
        default: break;
    }
}

// A window that only loses focus is left running as it was: two players may share a desktop.
void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!engine.IsMinimised()) engine.Minimise();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (engine.IsMinimised()) engine.Restore();
            break;
        default: break;
    }
}

void WindowEvents::HandleMouse(Kind kind, std::uint32_t windowId, int x, int y) {
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window, &width, &height);
        const auto share = [](int pixel, int size) {
            return (static_cast<float>(pixel) + 0.5F) / static_cast<float>(size);
        };
        mousePosition = ToCanvas({share(x, width), share(y, height)});
    }
    if (isMouseDown == (kind == Kind::FingerDown)) return;
    isMouseDown = kind != Kind::FingerUp;
    Input::Post({.kind = kind, .finger = kMouseFinger, .position = mousePosition, .time = eventTime});
}

void WindowEvents::HandleTouch(Kind kind, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad moves the mouse.
    if (kind == Kind::FingerDown) {
        int unused = kMouseFinger + 1;
        while (std::ranges::any_of(fingers, [unused](const auto& held) { return held.second == unused; })) ++unused;
        fingers.try_emplace(touch.fingerId, unused);
    }
    const auto finger = fingers.find(touch.fingerId);
    if (finger == fingers.end()) return;
    Input::Post({.kind = kind, .finger = finger->second, .position = ToCanvas({touch.x, touch.y}), .time = eventTime});
    if (kind == Kind::FingerUp) fingers.erase(finger);
}

}  // namespace brix::platform
