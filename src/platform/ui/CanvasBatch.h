#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Affine.h"
#include "platform/gl/GlProgram.h"
#include "platform/ui/PixelRect.h"

namespace brix::platform {

struct CanvasMesh;

/// Gathers meshes and draws each run that shares a texture, a clip and a blend mode with one call.
class CanvasBatch {
public:
    struct State {
        /// 0 for plain colour.
        unsigned texture = 0;
        PixelRect clip;
        bool opaque = false;

        bool operator==(const State&) const = default;
    };

    explicit CanvasBatch(const std::string& assetsDir);
    ~CanvasBatch();

    void Add(const CanvasMesh& mesh, const Affine& toCanvas, const State& state);
    /// Draws what was added, setting all the GL state that it relies on.
    void Flush(Vector2 canvasSize, const PixelRect& target);

private:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        std::array<std::uint8_t, 4> color;
    };
    struct Run {
        State state;
        size_t first = 0;
        size_t count = 0;
    };

    void Upload();

    GlProgram plain;
    GlProgram textured;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace brix::platform
