/*
 * Converts between picture files and RGBA bitmaps by way of SDL surfaces, which are freed on each
 * path out, including a throw.
 */
#include "platform/render/PictureFiles.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/PlatformError.h"

namespace brix::platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap ReadPicture(const std::string& path) {
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    // A failed load is passed on as null, so one check covers both steps.
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) throw PlatformError("missing or unreadable asset: " + path);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // Four bytes per pixel leave no padding between rows: a width of 10 gives a pitch of 40.
    return {surface->w, surface->h, {pixels, pixels + surface->pitch * surface->h}};
}

void WritePng(const Bitmap& bitmap, const std::string& path) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    // Rows of three-byte pixels may be padded, hence the surface's own pitch. The chain stops at
    // the first failure, so SDL's message belongs to that step.
    if (!surface ||
        SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4,
                          SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
        IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw PlatformError(fmt::format("cannot write {} ({})", path, SDL_GetError()));
    }
}

}  // namespace brix::platform
