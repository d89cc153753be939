#include "platform/ui/SpriteCache.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>

#include "engine/assets/AssetTypes.h"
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
/// Narrower pictures are quick enough to draw when they are needed.
constexpr float kLeastPreparedWidth = 400;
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

void Premultiply(std::span<Pixel> pixels, bool greyscale, bool opaque) {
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

    Entry& entry = Request(picture, width, greyscale, std::launch::deferred);
    if (entry.pending.valid()) {
        const Pixels pixels = entry.pending.get();
        if (pixels.rgba.empty()) return nullptr;
        entry.raster.texture.emplace(CanvasTexture::Format::Rgba, pixels.width, pixels.height, pixels.rgba.data());
        entry.raster.opaque = pixels.opaque;
    }
    return entry.raster.texture ? &entry.raster : nullptr;
}

void SpriteCache::Prepare(std::string_view key, float width, bool greyscale) {
    Picture& picture = Load(key);
    if (picture.size.x > 0 && width >= kLeastPreparedWidth) Request(picture, width, greyscale, std::launch::async);
}

void SpriteCache::Trim() {
    if (bytes > kBudgetBytes) {
        for (auto& [key, picture] : pictures) {
            picture.entries.remove_if([this](const Entry& entry) {
                if (entry.lastFrame != frame) bytes -= entry.bytes;
                return entry.lastFrame != frame;
            });
        }
    }
    ++frame;
}

SpriteCache::Picture& SpriteCache::Load(std::string_view key) {
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;

    Picture& picture = pictures[std::string(key)];
    const std::string path = folder + Sprite{std::string(key)}.File();
    std::ifstream file(path);
    picture.svg.assign(std::istreambuf_iterator<char>(file), {});
    if (const Surface probe = Render(picture.svg, kProbeWidth)) {
        picture.size = {static_cast<float>(probe->w), static_cast<float>(probe->h)};
    } else {
        FatalError::Report("missing or unreadable picture: " + path);
    }
    return picture;
}

SpriteCache::Entry& SpriteCache::Request(Picture& picture, float width, bool greyscale, std::launch how) {
    const float aspect = picture.size.x / picture.size.y;
    const float widest = kLongestSide * std::min(1.0F, aspect);
    width = std::clamp(std::round(width), 1.0F, widest);

    Entry* best = nullptr;
    bool growing = false;
    for (Entry& entry : picture.entries) {
        if (entry.greyscale != greyscale) continue;
        const float share = width / static_cast<float>(entry.width);
        growing |= share > 1 && share < kHeadroom && entry.lastFrame + 1 == frame;
        const bool serves = width <= static_cast<float>(entry.width + 1) && share >= kMostShrinking;
        if (serves && (!best || entry.width < best->width)) best = &entry;
    }
    if (!best) {
        if (growing) width = std::min(widest, width * kHeadroom);
        best = &picture.entries.emplace_back(Entry{static_cast<int>(width), greyscale});
        best->pending = std::async(how, Rasterise, std::cref(picture.svg), best->width, greyscale);
        best->bytes = static_cast<size_t>(width * width / aspect) * sizeof(Pixel);
        bytes += best->bytes;
    }
    best->lastFrame = frame;
    return *best;
}

SpriteCache::Pixels SpriteCache::Rasterise(const std::string& svg, int width, bool greyscale) {
    const Surface surface = Render(svg, width);
    if (!surface) return {};

    const std::span pixels(static_cast<Pixel*>(surface->pixels), static_cast<size_t>(surface->w) * surface->h);
    const bool opaque = IsOpaque(pixels, surface->w, surface->h);
    Premultiply(pixels, greyscale, opaque);
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    return {surface->w, surface->h, opaque, {first, first + pixels.size_bytes()}};
}

}  // namespace brix::platform
