#pragma once

#include <string>

namespace brix::platform {

/// A linked pair of shaders: shaders/<name>.vert and shaders/<name>.frag in the assets folder.
class GlProgram {
public:
    /// `defines` is inserted after each shader's version line. Throws PlatformError if a shader is missing or faulty.
    GlProgram(const std::string& assetsDir, const std::string& name, const std::string& defines = "");
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    /// The location of a uniform, or -1, which GL ignores, if the program does not use it.
    int Uniform(const char* name) const;

private:
    unsigned id = 0;
};

}  // namespace brix::platform
