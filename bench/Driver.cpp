/*
 * Receives the game's costly GL calls and its buffer swaps, passes them on to the driver, and adds
 * the time they take to the running totals in `Driver`. `Career` reads those totals at both ends
 * of a frame and subtracts them from the frame's time. Uploads, mipmaps and shader builds are
 * passed on in every mode, while clears, draws and swaps are dropped when `skipsDrawing` is set.
 */
#include "Driver.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include "Measure.h"

namespace brix::bench {
namespace {

// Both uses of `Arguments` must deduce the same types, so the wrappers keep GL's exact parameter
// types.
template <class... Arguments>
void Timed(void (*call)(Arguments...), Arguments... arguments) {
    const double start = Now();
    const double threadStart = ThreadTime();
    call(arguments...);
    Driver::threadTime += ThreadTime() - threadStart;
    Driver::time += Now() - start;
}

}  // namespace

// NOLINTBEGIN: the linker dictates these names.
extern "C" {

// The linker binds each `__real_` name to the library's function; calling the plain name here
// instead could lead back into the wrapper.
decltype(glBufferData) __real_glBufferData;
decltype(glClear) __real_glClear;
decltype(glCompileShader) __real_glCompileShader;
decltype(glDrawElements) __real_glDrawElements;
decltype(glGenerateMipmap) __real_glGenerateMipmap;
decltype(glLinkProgram) __real_glLinkProgram;
decltype(glTexImage2D) __real_glTexImage2D;
decltype(glTexSubImage2D) __real_glTexSubImage2D;
decltype(SDL_GL_SwapWindow) __real_SDL_GL_SwapWindow;

void __wrap_glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    Timed(__real_glBufferData, target, size, data, usage);
}

void __wrap_glClear(GLbitfield buffers) {
    if (!Driver::skipsDrawing) Timed(__real_glClear, buffers);
}

void __wrap_glCompileShader(GLuint shader) {
    Timed(__real_glCompileShader, shader);
}

void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    // Counted before the check, so a run that drops its draws still reports how many there were.
    ++Driver::drawCalls;
    if (!Driver::skipsDrawing) Timed(__real_glDrawElements, mode, count, type, indices);
}

void __wrap_glGenerateMipmap(GLenum target) {
    Timed(__real_glGenerateMipmap, target);
}

void __wrap_glLinkProgram(GLuint program) {
    Timed(__real_glLinkProgram, program);
}

void __wrap_glTexImage2D(GLenum target, GLint level, GLint storage, GLsizei width, GLsizei height, GLint border,
                         GLenum format, GLenum type, const void* pixels) {
    Timed(__real_glTexImage2D, target, level, storage, width, height, border, format, type, pixels);
}

void __wrap_glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                            GLenum type, const void* pixels) {
    Timed(__real_glTexSubImage2D, target, level, x, y, width, height, format, type, pixels);
}

void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    if (!Driver::skipsDrawing) {
        Timed(__real_SDL_GL_SwapWindow, window);
        // A window that nobody sees does not wait for its pixels.
        Timed(glFinish);
    }
    // Runs even when the swap was skipped, and after the timing, so its cost is not charged to the
    // driver.
    if (Driver::onPresented) Driver::onPresented();
}

}  // extern "C"
// NOLINTEND

}  // namespace brix::bench
