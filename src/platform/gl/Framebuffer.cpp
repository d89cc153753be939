/*
 * Draws into one framebuffer, multisampled if asked, and resolves it into a second, single-sampled
 * one for reading. The constructor builds both and leaves `drawn` bound. BindForReading copies the
 * colour of `drawn` into `merged`, so it has to follow the drawing, and CopyToWindow goes on from
 * there to the window.
 */
#include "platform/gl/Framebuffer.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/PlatformError.h"

namespace brix::platform {

Framebuffer::Framebuffer(int width, int height, int samples) : width(width), height(height) {
    // Works on whichever framebuffer is bound, so each glBindFramebuffer below has to come before
    // its attach calls.
    const auto attach = [&](GLenum attachment, GLenum format, int sampleCount) {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A count of 0 asks for plain storage: samples of 0 or 1 both give 0, and 4 stays 4.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount > 1 ? sampleCount : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        return buffer;
    };
    glGenFramebuffers(1, &merged.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, merged.framebuffer);
    merged.colour = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, 1);

    glGenFramebuffers(1, &drawn.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
    drawn.colour = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    drawn.depthStencil = attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw PlatformError(fmt::format("the graphics driver cannot draw a picture of {}x{}", width, height));
    }
}

Framebuffer::~Framebuffer() {
    for (const Target& target : {drawn, merged}) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.colour);
        // `merged` has no depth and stencil buffer; its name stays 0, which GL ignores here.
        glDeleteRenderbuffers(1, &target.depthStencil);
    }
}

void Framebuffer::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
}

void Framebuffer::BindForReading() const {
    // A scissor rectangle would clip the copies; the test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, merged.framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // From here `merged` is bound for both reading and drawing until another bind.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, merged.framebuffer);
}

void Framebuffer::CopyToWindow() const {
    // Samples can be merged only into the very same format, which the window need not have; hence two copies.
    BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace brix::platform
