#pragma once

#include <atomic>
#include <memory>

#include "platform/ui/SvgPicture.h"

namespace brix::platform {

/// The turning of one picture into premultiplied pixels, in bands that any thread may take. The bands depend only on
/// the size, so the pixels are the same whoever draws them.
class RasterJob {
public:
    RasterJob(const SvgPicture& picture, int width, int height, bool greyscale);

    /// Draws a band that nobody has taken. False if there is none.
    bool DrawBand();
    /// Draws what is left and waits for the other threads' bands. The results are valid afterwards.
    void Finish();

    std::span<Pixel> Pixels() const { return {pixels.get(), static_cast<std::size_t>(width) * height}; }
    bool IsOpaque() const { return isOpaque; }

    const int width;
    const int height;

private:
    const SvgPicture& picture;
    const bool greyscale;
    const int bands;
    std::unique_ptr<Pixel[]> pixels;
    bool isOpaque = false;
    std::atomic<int> bandsTaken = 0;
    std::atomic<int> bandsDrawn = 0;
    std::atomic<bool> isDone = false;
};

}  // namespace brix::platform
