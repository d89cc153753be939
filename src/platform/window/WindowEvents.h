#pragma once

#include <cstdint>
#include <map>

#include "engine/device/Input.h"

union SDL_Event;

namespace brix {
class Engine;
}

namespace brix::platform {

/// Passes on what happens to the window: mouse, touches and keys as input; minimising; closing as a request to quit.
class WindowEvents {
public:
    explicit WindowEvents(Engine& engine) : engine(engine) {}

    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(InputEvent::Kind kind, std::uint32_t windowId, int x, int y);
    void HandleTouch(InputEvent::Kind kind, const SDL_Event& event);

    Engine& engine;
    Vector2 mousePosition;
    bool isMouseDown = false;
    /// The engine's finger for each of the touch screen's.
    std::map<std::int64_t, int> fingers;
};

}  // namespace brix::platform
