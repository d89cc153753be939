#pragma once

#include <map>
#include <set>

#include "engine/render/RenderQueue.h"
#include "platform/gl/GlProgram.h"
#include "platform/render/GpuCache.h"
#include "platform/render/SurfaceShader.h"
#include "platform/ui/PixelRect.h"

namespace brix::platform {

struct DrawCounts {
    int calls = 0;
    int triangles = 0;
};

/// Draws what a camera sees into the bound framebuffer, which needs depth and stencil.
class SceneRenderer {
public:
    SceneRenderer();

    /// Keeps within the scissor that is set.
    void Draw(const Camera& camera, PixelRect viewport);
    /// Readies the textures and shaders of all the scenes' meshes, hidden ones included. Call it before the frame is
    /// cleared, with its framebuffer bound.
    void Prepare(const Camera& camera);
    /// Frees what is no longer used, and returns what was drawn since the last call.
    DrawCounts EndFrame();

private:
    void Rehearse(const Camera& camera, const Material& material);
    void DrawSurface(const RenderQueue& view, const RenderQueue::Item& item, const Environment* fog);
    void DrawSky(const RenderQueue& view);
    void DrawShadows(const RenderQueue& view);
    void DrawBlended(const RenderQueue& view);
    void DrawTriangles(const RenderQueue::Item& item);

    GpuCache cache;
    std::map<SurfaceShader::Features, SurfaceShader> shaders;
    std::set<std::pair<SurfaceShader::Features, Material::Blend>> rehearsed;
    GlProgram shadowProgram;
    int pass = 0;
    DrawCounts counts;
};

}  // namespace brix::platform
