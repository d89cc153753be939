#pragma once

#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "platform/ui/FontLibrary.h"
#include "platform/window/GameView.h"
#include "platform/window/WindowEvents.h"
#include "support/EngineTest.h"

namespace brix {

/// The pixels of a picture that pass some test. Places are pixels from the top left.
struct Patch {
    int area = 0;
    Vector2 centre;
};

Patch FindPatch(const Bitmap& picture, const std::function<bool(Color)>& matches);
Patch FindPatch(const Bitmap& picture, Color color);

/// An engine with a real renderer behind a window that nobody sees.
class ViewTest : public EngineTest {
protected:
    ViewTest();

    void Resize(platform::PixelSize size);
    /// Passes the window's events on, and runs a frame.
    void Frame();
    /// Sends the window a press or a release of the left mouse button.
    void Mouse(bool pressed, Vector2 pixel);
    void Click(Vector2 pixel);
    void Key(bool pressed, int keycode);

    platform::FontLibrary fonts;
    platform::GameView view{platform::Window::Kind::OffScreen, "test", fonts};
    platform::WindowEvents events{*engine};
};

}  // namespace brix
