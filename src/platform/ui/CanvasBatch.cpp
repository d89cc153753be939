/*
 * Collects the triangles of many small meshes into one vertex list and one index list, then
 * uploads and draws them together. Add moves a mesh into canvas space and extends the last run, or
 * opens a new one when the state changes. Flush sends both lists to GL, draws the runs in the
 * order they were added and empties everything for the next round. All but Add need a current GL
 * context.
 */
#include "platform/ui/CanvasBatch.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstddef>

#include "platform/ui/CanvasMesh.h"

namespace brix::platform {
namespace {

// Clamping comes first, since casting a float beyond the byte's range is undefined. 0.5 gives
// 127.5 + 0.5 = 128.
std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F);
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): how GL takes an offset
}

}  // namespace

CanvasBatch::CanvasBatch(const std::string& assetsDir)
    : plain(assetsDir, "canvas"), textured(assetsDir, "canvas", "#define TEXTURED\n") {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers.data());
    // The vertex array records the element buffer and, with each attribute pointer, the array
    // buffer bound at that moment, so both are bound before the pointers are set.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
    glBindVertexArray(0);
}

CanvasBatch::~CanvasBatch() {
    glDeleteBuffers(2, buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
}

void CanvasBatch::Add(const CanvasMesh& mesh, const Affine& toCanvas, const State& state) {
    // Only the last run is compared, which keeps the painting order: states A, B, A make three
    // runs.
    if (runs.empty() || runs.back().state != state) runs.push_back({state, indices.size()});
    runs.back().count += mesh.indices.size();

    const auto start = static_cast<std::uint32_t>(vertices.size());
    // A mesh counts from its own first vertex: with 4 vertices already gathered, 0, 1, 2 become 4,
    // 5, 6.
    for (const std::uint32_t index : mesh.indices) indices.push_back(start + index);
    for (const auto& [position, color, uv] : mesh.vertices) {
        vertices.push_back(
            {toCanvas.Apply(position), uv, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
    }
}

void CanvasBatch::Flush(Vector2 canvasSize, const PixelRect& target) {
    glViewport(target.x, target.y, target.width, target.height);
    for (GLenum unused : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE}) glDisable(unused);
    glEnable(GL_SCISSOR_TEST);
    // Colours are premultiplied, so the source is added whole and only what lies behind is
    // weighted by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const GlProgram* program : {&plain, &textured}) {
        program->Use();
        glUniform2f(program->Uniform("uCanvasSize"), canvasSize.x, canvasSize.y);
    }
    Upload();

    for (const auto& [state, first, count] : runs) {
        (state.texture ? textured : plain).Use();
        if (state.texture) glBindTexture(GL_TEXTURE_2D, state.texture);
        (state.opaque ? glDisable : glEnable)(GL_BLEND);
        glScissor(state.clip.x, state.clip.y, state.clip.width, state.clip.height);
        // The run's start counts indices while GL wants bytes: 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       BufferOffset(first * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    vertices.clear();
    indices.clear();
    runs.clear();
}

void CanvasBatch::Upload() {
    // This brings back the element buffer's binding too. The array buffer's is not part of the
    // vertex array, so it is bound by hand.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
}

}  // namespace brix::platform
