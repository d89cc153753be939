#pragma once

#include <cstdint>
#include <future>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "platform/ui/CanvasTexture.h"

namespace brix::platform {

/// The SVG pictures under art/, each rasterised at the sizes at which it is shown.
class SpriteCache {
public:
    struct Raster {
        std::optional<CanvasTexture> texture;
        bool opaque = false;
    };

    explicit SpriteCache(const std::string& assetsDir) : folder(assetsDir + "/") {}

    /// Zero for a picture that cannot be read, which is reported once.
    Vector2 NaturalSize(std::string_view key);
    /// The picture at about `width` pixels across, or null if it cannot be read.
    const Raster* Get(std::string_view key, float width, bool greyscale);
    /// Starts on a large picture in the background, so that asking for it later does not stall a frame.
    void Prepare(std::string_view key, float width, bool greyscale);
    /// Drops what the last frame did not show once the cache is over its budget. Call it between frames.
    void Trim();

private:
    /// Premultiplied RGBA; empty if the picture cannot be read.
    struct Pixels {
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::vector<std::uint8_t> rgba;
    };
    struct Entry {
        int width = 0;
        bool greyscale = false;
        /// Valid until the raster is first needed.
        std::future<Pixels> pending;
        Raster raster;
        size_t bytes = 0;
        unsigned lastFrame = 0;
    };
    struct Picture {
        std::string svg;
        Vector2 size;
        std::list<Entry> entries;
    };

    static Pixels Rasterise(const std::string& svg, int width, bool greyscale);

    Picture& Load(std::string_view key);
    /// The entry that serves that width, which is started if there is none.
    Entry& Request(Picture& picture, float width, bool greyscale, std::launch how);

    std::string folder;
    std::map<std::string, Picture, std::less<>> pictures;
    size_t bytes = 0;
    unsigned frame = 0;
};

}  // namespace brix::platform
