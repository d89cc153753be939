#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "platform/ui/CanvasTexture.h"
#include "platform/ui/RasterWorkers.h"
#include "platform/ui/SvgPicture.h"

namespace brix::platform {

/// The SVG pictures under art/, each rasterised at the sizes at which it is shown.
class SpriteCache {
public:
    struct Raster {
        std::optional<CanvasTexture> texture;
        bool opaque = false;
    };

    explicit SpriteCache(const std::string& assetsDir)
        : folder(assetsDir.ends_with('/') ? assetsDir : assetsDir + "/") {}

    /// Zero for a picture that cannot be read, which is reported once.
    Vector2 NaturalSize(std::string_view key);
    /// The picture at about `width` pixels across, or null if it cannot be read. Waits for it if need be.
    const Raster* Get(std::string_view key, float width, bool greyscale);
    /// Starts on a picture in the background, so that `Get` waits less or not at all.
    void Prepare(std::string_view key, float width, bool greyscale, Need need);
    /// Drops what was asked for longest ago while the cache is over its budget. Call it between frames.
    void Trim();

private:
    struct Entry {
        int width = 0;
        bool greyscale = false;
        /// Until the raster is first drawn.
        std::shared_ptr<RasterJob> job;
        std::optional<Need> queuedAs;
        Raster raster;
        size_t bytes = 0;
        unsigned lastFrame = 0;
    };
    struct Picture {
        std::optional<SvgPicture> svg;
        std::list<Entry> entries;
    };

    Picture& Load(std::string_view key);
    /// The entry that serves that width, which is started if there is none.
    Entry& Request(Picture& picture, float width, bool greyscale, Need need);
    /// False if the last frame asked for all there is.
    bool DropOldest();

    std::string folder;
    std::map<std::string, Picture, std::less<>> pictures;
    size_t bytes = 0;
    size_t bytesAskedThisFrame = 0;
    unsigned frame = 1;
    /// Last, so that the threads end before the pictures go.
    RasterWorkers workers;
};

}  // namespace brix::platform
