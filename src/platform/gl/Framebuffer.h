#pragma once

namespace brix::platform {

/// An off-screen target with colour, depth and stencil, anti-aliased if it has more than one sample.
class Framebuffer {
public:
    Framebuffer(int width, int height, int samples);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    bool HasSize(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }
    void BindForDrawing() const;
    /// Merges the samples and makes the result the source of reads and copies.
    void BindForReading() const;
    void CopyToWindow() const;

private:
    struct Target {
        unsigned framebuffer = 0;
        unsigned colour = 0;
        unsigned depthStencil = 0;
    };

    int width;
    int height;
    Target drawn;
    Target merged;
};

}  // namespace brix::platform
