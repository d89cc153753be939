#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "platform/ui/CanvasTexture.h"

namespace brix::platform {

/// The SVG pictures under art/, each rasterised at the sizes at which it is shown.
class SpriteCache {
public:
    struct Raster {
        CanvasTexture texture;
        int width;
        bool greyscale;
        bool opaque;
        size_t bytes;
        unsigned lastFrame = 0;
    };

    explicit SpriteCache(const std::string& assetsDir) : folder(assetsDir + "/art/") {}

    /// Zero for a picture that cannot be read, which is reported once.
    Vector2 NaturalSize(std::string_view key);
    /// The picture at about `width` pixels across, or null if it cannot be read.
    const Raster* Get(std::string_view key, float width, bool greyscale);
    /// Drops what the last frame did not show once the cache is over its budget. Call it between frames.
    void Trim();

private:
    struct Picture {
        std::string svg;
        Vector2 size;
        std::list<Raster> rasters;
    };

    Picture& Load(std::string_view key);
    Raster* Rasterise(Picture& picture, int width, bool greyscale);

    std::string folder;
    std::map<std::string, Picture, std::less<>> pictures;
    size_t bytes = 0;
    unsigned frame = 0;
};

}  // namespace brix::platform
