#include "platform/window/WindowEvents.h"

#include <SDL.h>
#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/ui/InputField.h"
#include "platform/window/ServerStamps.h"

namespace brix::platform {
namespace {

using Kind = InputEvent::Kind;

constexpr int kMouseFinger = 0;

/// SDL's clock as each of the last few listens ended, oldest first: what it stamped later came after the last of them.
std::deque<std::uint32_t> listens;
constexpr std::size_t kListensKept = 256;

void NoteListen() {
    listens.push_back(SDL_GetTicks());
    if (listens.size() > kListensKept) listens.pop_front();
}

bool IsMouse(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
}

bool IsTouch(const SDL_Event& event) {
    return IsMouse(event) || event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
           event.type == SDL_FINGERUP;
}

/// How long before its stamp each of these events came: touches taken in together after nobody listened for a while
/// came one after another in that while. Those that the display server stamped are left to its stamps.
std::vector<double> UnheardTimes(const std::vector<SDL_Event>& events,
                                 const std::vector<std::optional<std::uint32_t>>& served) {
    std::vector<double> unheard(events.size());
    for (std::size_t first = 0; first < events.size();) {
        const std::uint32_t stamp = events[first].common.timestamp;
        std::size_t end = first;
        std::vector<std::size_t> touches;
        for (; end < events.size() && events[end].common.timestamp == stamp; ++end)
            if (IsTouch(events[end]) && !served[end]) touches.push_back(end);
        const auto heard = std::ranges::find_if(listens.rbegin(), listens.rend(), [stamp](std::uint32_t listen) {
            return static_cast<std::int32_t>(stamp - listen) > 0;
        });
        for (std::size_t i = 0; heard != listens.rend() && i < touches.size(); ++i)
            unheard[touches[i]] = UnheardFor(stamp, *heard, static_cast<int>(i), static_cast<int>(touches.size()));
        first = end;
    }
    return unheard;
}

/// `share` runs from 0 to 1 across the window, from its top left corner.
Vector2 ToCanvas(Vector2 share) {
    return Vector2{share.x, 1 - share.y} * Display::CanvasSize();
}

/// The display server's stamp of that mouse event, where it told of it.
std::optional<std::uint32_t> ServedStamp(ServerStamps& stamps, const SDL_Event& event) {
    using Act = ServerStamps::Act;
    const std::uint32_t stamp = event.common.timestamp;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return stamps.Take(Act::Move, event.motion.x, event.motion.y, stamp);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return stamps.Take(event.type == SDL_MOUSEBUTTONDOWN ? Act::Press : Act::Release, event.button.x,
                               event.button.y, stamp);
        default: return std::nullopt;
    }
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

double UnheardFor(std::uint32_t stamp, std::uint32_t heard, int index, int count) {
    // Within a millisecond of a listen, the stamp is as good as any moment; and a touch alone may have been stamped as
    // it came, by a screen that tells SDL of it at once.
    const auto unheard = static_cast<std::int32_t>(stamp - heard);
    if (unheard <= 1 || count < 2) return 0;
    return unheard * static_cast<double>(count - index) / (count + 1) / 1000;
}

WindowEvents::WindowEvents(Engine& engine) : engine(engine) {
    ListenForServerStamps(&serverStamps);
}

WindowEvents::~WindowEvents() {
    ListenForServerStamps(nullptr);
}

void WindowEvents::Listen() {
    SDL_PumpEvents();
    NoteListen();
}

void WindowEvents::Pump(double frameTime) {
    const bool isTyping = static_cast<bool>(InputField::Focused());
    if (isTyping != static_cast<bool>(SDL_IsTextInputActive())) Device::Current().SetTextInput(isTyping);
    const double lastFrameTime = Time::RealNow();
    const Uint32 ticks = SDL_GetTicks();
    std::vector<SDL_Event> events;
    std::vector<std::optional<std::uint32_t>> served;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        events.push_back(event);
        served.push_back(ServedStamp(serverStamps, event));
    }
    for (std::optional<std::uint32_t>& stamp : served)
        if (stamp) stamp = serverStamps.OnSdlClock(*stamp);
    const std::vector<double> unheard = UnheardTimes(events, served);
    listens.assign(1, SDL_GetTicks());
    for (std::size_t i = 0; i < events.size(); ++i) {
        // SDL stamps an event as it takes it in, by the millisecond. Moves taken in together share a stamp, as a
        // mouse's several moves within a millisecond do: each is posted as it is, in order, and the last of a stamp
        // is where the finger was at that moment, unless nobody had listened for longer. The display server's own
        // stamp, where it gave one, says when the mouse moved however long nobody listened.
        const double stamped =
            RealTimeOfStamp(served[i].value_or(events[i].common.timestamp), ticks, lastFrameTime, frameTime);
        eventTime = std::max(stamped - unheard[i], lastFrameTime);
        // The mouse's acts keep their order even where only some of a long frame's had the server's stamps.
        if (IsMouse(events[i])) mouseTime = eventTime = std::max(eventTime, mouseTime);
        Handle(events[i]);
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
