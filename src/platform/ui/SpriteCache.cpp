#include "platform/ui/SpriteCache.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>

#include "engine/core/FatalError.h"

namespace brix::platform {
namespace {

constexpr size_t kBudgetBytes = 128 << 20;
constexpr float kLongestSide = 4096;
/// A raster serves for widths from its own down to this share of it.
constexpr float kMostShrinking = 0.6F;
/// A picture that is growing gets this much more than it asks for, or it would be rasterised on every frame.
constexpr float kHeadroom = 1.4F;
/// Wide enough to tell a picture's shape, yet quick to draw.
constexpr int kProbeWidth = 256;
/// Where two shapes abut, the rasteriser leaves a seam that is not quite solid.
constexpr int kLeastOpaqueAlpha = 180;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Pixel {
    std::uint8_t r, g, b, a;
};

Surface Render(const std::string& svg, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return {nullptr, SDL_FreeSurface};
    Surface surface(IMG_LoadSizedSVG_RW(source, width, 0), SDL_FreeSurface);
    SDL_RWclose(source);
    return surface;
}

/// The last row and column are left out: the picture may end part of the way through them.
bool IsOpaque(std::span<const Pixel> pixels, int width, int height) {
    for (int y = 0; y < height - 1; ++y) {
        const auto row = pixels.subspan(y * width, width - 1);
        if (std::ranges::any_of(row, [](Pixel pixel) { return pixel.a < kLeastOpaqueAlpha; })) return false;
    }
    return width > 1 && height > 1;
}

void Prepare(std::span<Pixel> pixels, bool greyscale, bool opaque) {
    for (Pixel& pixel : pixels) {
        if (greyscale) pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
        if (opaque) pixel.a = 255;
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
    }
}

}  // namespace

Vector2 SpriteCache::NaturalSize(std::string_view key) {
    return Load(key).size;
}

const SpriteCache::Raster* SpriteCache::Get(std::string_view key, float width, bool greyscale) {
    Picture& picture = Load(key);
    if (picture.size.x <= 0) return nullptr;
    const float widest = kLongestSide * std::min(1.0F, picture.size.x / picture.size.y);
    width = std::clamp(std::round(width), 1.0F, widest);

    Raster* best = nullptr;
    bool growing = false;
    for (Raster& raster : picture.rasters) {
        if (raster.greyscale != greyscale) continue;
        const float share = width / static_cast<float>(raster.width);
        growing |= share > 1 && share < kHeadroom && raster.lastFrame + 1 == frame;
        const bool serves = width <= static_cast<float>(raster.width + 1) && share >= kMostShrinking;
        if (serves && (!best || raster.width < best->width)) best = &raster;
    }
    if (!best)
        best = Rasterise(picture, static_cast<int>(std::min(widest, growing ? width * kHeadroom : width)), greyscale);
    if (best) best->lastFrame = frame;
    return best;
}

void SpriteCache::Trim() {
    if (bytes > kBudgetBytes) {
        for (auto& [key, picture] : pictures) {
            picture.rasters.remove_if([this](const Raster& raster) {
                if (raster.lastFrame != frame) bytes -= raster.bytes;
                return raster.lastFrame != frame;
            });
        }
    }
    ++frame;
}

SpriteCache::Picture& SpriteCache::Load(std::string_view key) {
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;

    Picture& picture = pictures[std::string(key)];
    const std::string path = folder + std::string(key) + ".svg";
    std::ifstream file(path);
    picture.svg.assign(std::istreambuf_iterator<char>(file), {});
    if (const Surface probe = Render(picture.svg, kProbeWidth)) {
        picture.size = {static_cast<float>(probe->w), static_cast<float>(probe->h)};
    } else {
        FatalError::Report("missing or unreadable picture: " + path);
    }
    return picture;
}

SpriteCache::Raster* SpriteCache::Rasterise(Picture& picture, int width, bool greyscale) {
    const Surface surface = Render(picture.svg, width);
    if (!surface) return nullptr;

    const std::span pixels(static_cast<Pixel*>(surface->pixels), static_cast<size_t>(surface->w) * surface->h);
    const bool opaque = IsOpaque(pixels, surface->w, surface->h);
    Prepare(pixels, greyscale, opaque);
    bytes += pixels.size_bytes();
    return &picture.rasters.emplace_back(Raster{{CanvasTexture::Format::Rgba, surface->w, surface->h, pixels.data()},
                                                width,
                                                greyscale,
                                                opaque,
                                                pixels.size_bytes()});
}

}  // namespace brix::platform
