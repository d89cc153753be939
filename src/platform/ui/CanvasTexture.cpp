/*
 * Keeps one OpenGL ES texture: the constructor creates and fills it, Write replaces part of it in
 * the same pixel layout, and the destructor deletes it. Each of these needs the GL context to be
 * current.
 */
#include "platform/ui/CanvasTexture.h"

#include <GLES3/gl3.h>
#include <initializer_list>

namespace brix::platform {

CanvasTexture::CanvasTexture(Format format, int width, int height, const void* pixels)
    : layout(format == Format::Rgba ? GL_RGBA : GL_RED) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // By default GL takes rows to start at multiples of 4 bytes, so coverage 5 pixels wide would
    // be read 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint storage = format == Format::Rgba ? GL_RGBA8 : GL_R8;
    glTexImage2D(GL_TEXTURE_2D, 0, storage, width, height, 0, layout, GL_UNSIGNED_BYTE, pixels);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    if (format == Format::Rgba) return;
    // Every channel reads the stored one, so a coverage of 128 samples as about 0.5 in all four.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

CanvasTexture::~CanvasTexture() {
    glDeleteTextures(1, &id);
}

void CanvasTexture::Write(int x, int y, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace brix::platform
