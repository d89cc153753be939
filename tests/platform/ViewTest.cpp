/*
 * Gives the view tests their two halves: finding coloured patches in a captured picture, and
 * driving the window by pushing SDL events and running a frame to deliver them.
 */
#include "ViewTest.h"

#include <SDL2/SDL.h>
#include <cmath>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "platform/render/FontTextPainter.h"

namespace brix {

Patch FindPatch(const Bitmap& picture, const std::function<bool(Color)>& matches) {
    int area = 0;
    double sumX = 0;
    double sumY = 0;
    const std::uint8_t* pixel = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x, pixel += 4) {
            // The fourth byte of each pixel, its alpha, is skipped.
            if (!matches({pixel[0] / 255.0F, pixel[1] / 255.0F, pixel[2] / 255.0F})) continue;
            ++area;
            // Adding 0.5 measures from the middle of a pixel: columns 10 and 11 average to 11, the
            // edge between them.
            sumX += x + 0.5;
            sumY += y + 0.5;
        }
    }
    // With no match, the empty patch avoids dividing by zero.
    return area == 0 ? Patch{} : Patch{area, {static_cast<float>(sumX / area), static_cast<float>(sumY / area)}};
}

Patch FindPatch(const Bitmap& picture, Color color) {
    return FindPatch(picture, [color](Color seen) {
        // The three channels share one tolerance: differences of 3/255 = 0.0118 in all pass, 4/255
        // = 0.0157 do not.
        return std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b) < 0.015F;
    });
}

ViewTest::ViewTest() {
    Services::Provide<TextPainter>(std::make_shared<platform::FontTextPainter>(fonts));
    view.FitCanvas();
}

void ViewTest::Resize(platform::PixelSize size) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.width, size.height);
    Frame();
}

void ViewTest::Frame() {
    // The canvas is fitted before events are passed on, so that after a resize they meet the new
    // layout.
    view.FitCanvas();
    events.Pump(Time::RealNow() + kFrame);
    Step();
}

void ViewTest::Mouse(bool pressed, Vector2 pixel) {
    SDL_Event event{.button = {.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                               .windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow()),
                               .button = SDL_BUTTON_LEFT,
                               .state = pressed,
                               .x = static_cast<int>(pixel.x),
                               .y = static_cast<int>(pixel.y)}};
    SDL_PushEvent(&event);
    Frame();
}

void ViewTest::Click(Vector2 pixel) {
    // Press and release each get a frame of their own.
    Mouse(true, pixel);
    Mouse(false, pixel);
}

void ViewTest::Key(bool pressed, int keycode) {
    SDL_Event event{.key = {.type = pressed ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.sym = keycode}}};
    SDL_PushEvent(&event);
    Frame();
}

}  // namespace brix
