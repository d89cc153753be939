#pragma once

#include <future>
#include <map>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace brix::platform {

/// The graphics driver's copies of meshes and textures, made when they are first drawn.
class GpuCache {
public:
    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    void Bind(const MeshPtr& mesh);
    /// Binds the material's picture, if it has one. Throws PlatformError if its file cannot be read.
    void BindTexture(const Material& material);
    /// Starts reading the file in the background, unless that has been done.
    void Prepare(const Texture& texture);
    /// Frees the copies of meshes and bitmaps that no longer exist.
    void Trim();

private:
    struct Buffers {
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        std::uint32_t revision = 0;
    };

    static void Free(const Buffers& buffers);

    std::map<std::weak_ptr<const Mesh>, Buffers, std::owner_less<>> meshes;
    std::map<std::weak_ptr<const Bitmap>, unsigned, std::owner_less<>> bitmaps;
    std::map<std::string, unsigned> files;
    std::map<std::string, std::future<Bitmap>> filesBeingRead;
};

}  // namespace brix::platform
