#pragma once

#include <utility>

namespace brix::platform {

/// A smoothly filtered texture without repeats or mipmaps, owned for as long as this object lives.
class CanvasTexture {
public:
    /// Coverage has one byte a pixel and reads as premultiplied white.
    enum class Format { Rgba, Coverage };

    /// Leaves the texture bound. Rows are tightly packed.
    CanvasTexture(Format format, int width, int height, const void* pixels);
    ~CanvasTexture();
    CanvasTexture(CanvasTexture&& other) noexcept : id(std::exchange(other.id, 0)), layout(other.layout) {}

    void Write(int x, int y, int width, int height, const void* pixels);
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
    unsigned layout;
};

}  // namespace brix::platform
