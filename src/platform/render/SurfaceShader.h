#pragma once

#include <array>
#include <string>

#include "engine/render/RenderQueue.h"
#include "platform/gl/GlProgram.h"

namespace brix::platform {

/// A 4x4 matrix as GL takes it, column by column.
using GlMatrix = std::array<float, 16>;

GlMatrix ToGl(const Matrix& matrix);
GlMatrix WorldToClip(const RenderQueue& view);

/// One variant of the shader that draws all meshes.
class SurfaceShader {
public:
    struct Features {
        bool lit = false;
        bool textured = false;
        bool cutOut = false;
        bool sways = false;

        auto operator<=>(const Features&) const = default;
    };

    explicit SurfaceShader(Features features);

    /// Makes this the current program. `pass` numbers the views drawn, so that each one's lights are set only once.
    void Use(const RenderQueue& view, int pass);
    /// `fog` may be null.
    void SetSurface(const Material& material, const Matrix& toWorld, const Environment* fog) const;

private:
    void SetLights(const RenderQueue& view) const;

    GlProgram program;
    int lastPass = -1;
    int toWorldUniform = program.Uniform("uToWorld");
    int colorUniform = program.Uniform("uColor");
    int emissionUniform = program.Uniform("uEmission");
    int uvUniform = program.Uniform("uUvTransform");
    int swayUniform = program.Uniform("uSway");
    int fogUniform = program.Uniform("uFog");
};

}  // namespace brix::platform
