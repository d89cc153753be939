/*
 * Builds a shader program from two files and deletes it on destruction. The constructor has Attach
 * read, extend and compile each shader, then links them; a failure to compile or link throws with
 * the first line of the driver's log. Use has to come before uniform values are set.
 */
#include "platform/gl/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/PlatformError.h"

namespace brix::platform {
namespace {

// Shaders and programs have separate log readers with the same signature, hence the parameter. A
// log beyond 511 characters is cut.
std::string FirstLogLine(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

void Attach(GLuint program, GLenum stage, const std::string& path, const std::string& defines) {
    std::ifstream file(path);
    if (!file) throw PlatformError("missing asset: " + path);
    std::string source(std::istreambuf_iterator<char>(file), {});
    // The version directive has to stay first, so the defines go in after the first line break and
    // need a line break of their own at the end. In a file without one, npos + 1 wraps to 0 and
    // they go in front.
    source.insert(source.find('\n') + 1, defines);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // Lives on as long as the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        throw PlatformError(fmt::format("cannot compile {}: {}", path, FirstLogLine(shader, glGetShaderInfoLog)));
    }
}

}  // namespace

GlProgram::GlProgram(const std::string& assetsDir, const std::string& name, const std::string& defines)
    : id(glCreateProgram()) {
    const std::string stem = (std::filesystem::path(assetsDir) / "shaders" / name).string();
    Attach(id, GL_VERTEX_SHADER, stem + ".vert", defines);
    Attach(id, GL_FRAGMENT_SHADER, stem + ".frag", defines);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw PlatformError(fmt::format("cannot link {}: {}", stem, FirstLogLine(id, glGetProgramInfoLog)));
}

GlProgram::~GlProgram() {
    glDeleteProgram(id);
}

void GlProgram::Use() const {
    glUseProgram(id);
}

int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(id, name);
}

}  // namespace brix::platform
