/*
 * Rasterises a picture in horizontal bands, which threads claim through an atomic counter. Whoever
 * completes the last band finishes the whole picture and wakes those waiting in Finish.
 */
#include "platform/ui/RasterJob.h"

#include <algorithm>

namespace brix::platform {
namespace {

/// Each band parses the whole file again, which smaller or more bands would not repay.
constexpr int kLeastBandPixels = 40'000;
constexpr int kMostBands = 8;
/// Where two shapes abut, the rasteriser leaves a seam that is not quite solid.
constexpr int kLeastOpaqueAlpha = 180;

void Premultiply(std::span<Pixel> pixels, bool greyscale, bool opaque) {
    for (Pixel& pixel : pixels) {
        // The weights add up to 256, so white stays 255.
        if (greyscale) pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
        // Must come before the scaling, so that a seam in a solid picture becomes fully solid.
        if (opaque) pixel.a = 255;
        if (pixel.a == 255) continue;
        const auto scaled = [&pixel](int channel) { return static_cast<std::uint8_t>(channel * pixel.a / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

}  // namespace

RasterJob::RasterJob(const SvgPicture& picture, int width, int height, bool greyscale)
    : width(width),
      height(height),
      picture(picture),
      greyscale(greyscale),
      bands(std::clamp(width * height / kLeastBandPixels, 1, kMostBands)),
      pixels(std::make_unique_for_overwrite<Pixel[]>(static_cast<std::size_t>(width) * height)) {}

bool RasterJob::DrawBand() {
    const int band = bandsTaken++;
    if (band >= bands) return false;

    const auto rowLength = static_cast<std::size_t>(width);
    // Neighbouring bands share this rounding, so they meet without gap or overlap: 100 rows in 3
    // bands split at 33 and 66.
    const int first = height * band / bands;
    const int end = height * (band + 1) / bands;
    picture.Draw(width, height, first, Pixels().subspan(first * rowLength, (end - first) * rowLength));

    if (++bandsDrawn == bands) {
        isOpaque = std::ranges::all_of(Pixels(), [](Pixel pixel) { return pixel.a >= kLeastOpaqueAlpha; });
        Premultiply(Pixels(), greyscale, isOpaque);
        isDone = true;
        isDone.notify_all();
    }
    return true;
}

void RasterJob::Finish() {
    while (DrawBand()) continue;
    // Other threads may still be drawing bands they took earlier.
    isDone.wait(false);
}

}  // namespace brix::platform
