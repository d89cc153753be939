/*
 * Builds one variant of the mesh shader and feeds it its uniforms. Feature flags become
 * preprocessor lines when the variant is built, and the locations of the per-mesh uniforms are
 * looked up once, right after that. Use comes first: it selects the program and sends what holds
 * for a whole view. SetSurface then follows for each mesh, and it writes to whichever program is
 * current, so it needs this one to be still in use.
 */
#include "platform/render/SurfaceShader.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"

namespace brix::platform {
namespace {

/// The share of the ambient light that reaches a surface facing down: what the grass throws back.
constexpr Vector3 kGroundBounce{0.42F, 0.46F, 0.32F};
constexpr Vector3 kRimLight{0.2F, 0.22F, 0.27F};
constexpr double kSwayRadiansPerSecond = 1.7;

std::string Defines(SurfaceShader::Features features) {
    std::string defines;
    if (features.lit) defines += "#define LIT\n";
    if (features.textured) defines += "#define TEXTURED\n";
    if (features.cutOut) defines += "#define CUT_OUT\n";
    if (features.sways) defines += "#define SWAYS\n";
    return defines;
}

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// The shader's square root undoes this.
Vector3 Linear(Color color) {
    return Rgb(color * color);
}

void Set(GLint uniform, Vector3 value) {
    glUniform3f(uniform, value.x, value.y, value.z);
}

}  // namespace

GlMatrix ToGl(const Matrix& m) {
    return {m.x.x, m.x.y, m.x.z, 0, m.y.x,      m.y.y,      m.y.z,      0,
            m.z.x, m.z.y, m.z.z, 0, m.origin.x, m.origin.y, m.origin.z, 1};
}

// View space looks along positive z, so w takes the depth itself and the division by w gives
// perspective. halfSize is half the view's extent at depth 1. With near 1 and far 3, depth 1 gives
// z = (1 * 4 - 6) / 2 = -1 over w = 1, and depth 3 gives 3 over 3: the two ends of GL's range.
GlMatrix WorldToClip(const RenderQueue& view) {
    const float near = view.camera.nearClip;
    const float far = view.camera.farClip;
    GlMatrix matrix = ToGl(view.worldToView);
    for (std::size_t column = 0; column < matrix.size(); column += 4) {
        float* const entry = &matrix[column];
        const float depth = entry[2];
        entry[0] /= view.halfSize.x;
        entry[1] /= view.halfSize.y;
        entry[2] = (depth * (far + near) - entry[3] * 2 * far * near) / (far - near);
        entry[3] = depth;
    }
    return matrix;
}

SurfaceShader::SurfaceShader(Features features) : program(Assets::Path(""), "surface", Defines(features)) {}

void SurfaceShader::Use(const RenderQueue& view, int pass) {
    program.Use();
    // Each view needs a pass number of its own: a repeated one returns here and leaves this
    // variant with the camera and lights it had.
    if (std::exchange(lastPass, pass) == pass) return;
    glUniformMatrix4fv(program.Uniform("uToClip"), 1, GL_FALSE, WorldToClip(view).data());
    Set(program.Uniform("uEye"), view.viewToWorld.origin);
    if (view.environment) Set(program.Uniform("uFogColor"), Rgb(view.environment->fogColor));
    SetLights(view);
}

void SurfaceShader::SetLights(const RenderQueue& view) const {
    const Vector3 ambient = Linear(RenderSettings::Current().ambientColor);
    Set(program.Uniform("uAmbientAbove"), ambient);
    Set(program.Uniform("uAmbientBelow"), ambient * kGroundBounce);
    Set(program.Uniform("uRim"), kRimLight);

    std::array<Vector3, RenderQueue::kMaxLights> directions;
    std::array<Vector3, RenderQueue::kMaxLights> amounts;
    for (std::size_t i = 0; i < view.lights.size(); ++i) {
        directions[i] = view.lights[i].toLight;
        amounts[i] = Linear(view.lights[i].color) * view.lights[i].intensity;
    }
    // Reads the array as packed floats, so Vector3 must hold x, y and z with nothing between them.
    glUniform3fv(program.Uniform("uToLight"), directions.size(), &directions[0].x);
    glUniform3fv(program.Uniform("uLight"), amounts.size(), &amounts[0].x);
}

void SurfaceShader::SetSurface(const Material& material, const Matrix& toWorld, const Environment* fog) const {
    glUniformMatrix4fv(toWorldUniform, 1, GL_FALSE, ToGl(toWorld).data());
    glUniform4f(colorUniform, material.color.r, material.color.g, material.color.b, material.color.a);
    Set(emissionUniform, Rgb(material.emission));
    glUniform4f(uvUniform, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    // Wrapped in double before the cast: after 100,000 seconds the angle would be 170,000, where
    // neighbouring floats lie about 0.016 apart.
    const double swayAngle = std::fmod(Time::Now() * kSwayRadiansPerSecond, 2 * math::kPi);
    glUniform2f(swayUniform, material.sway, static_cast<float>(swayAngle));
    // The second value is one over the fog's depth: 20 to 60 gives 0.025. A depth below 1 counts
    // as 1, which keeps the division finite.
    Set(fogUniform,
        fog ? Vector3{fog->fogStart, 1 / std::max(fog->fogEnd - fog->fogStart, 1.0F), fog->fogStrength} : Vector3{});
}

}  // namespace brix::platform
