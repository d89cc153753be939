/*
 * Draws a camera's view with OpenGL in a fixed order: opaque surfaces, sky, shadows, then blended
 * surfaces. Each surface gets the shader for its material's features, made on first use, while
 * shadows have a program of their own. Prepare goes through the scenes beforehand, so that shaders
 * are compiled and files are being read before they are needed. EndFrame belongs after the frame's
 * last view, as it frees unused copies and hands over the counts.
 */
#include "platform/render/SceneRenderer.h"

#include <GLES3/gl3.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scenes.h"

namespace brix::platform {
namespace {

/// Above the pitch and its creases, below the markers.
constexpr float kShadowHeight = 0.022F;
constexpr Color kShadowColor = Color::Hex(0x06122B);

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// The sign tells whether an odd number of axes is flipped: unscaled axes give 1, and a scale of -1
// along x gives -1. Such a matrix reverses the winding of triangles, so the front face has to be
// swapped as well.
bool IsMirrored(const Matrix& matrix) {
    return Dot(Cross(matrix.x, matrix.y), matrix.z) < 0;
}

// Materials that agree in these four flags share one shader.
SurfaceShader::Features FeaturesOf(const Material& material) {
    return {.lit = !material.unlit,
            .textured = material.texture || material.bitmap,
            .cutOut = material.blend == Material::Blend::CutOut,
            .sways = material.sway != 0};
}

// With 0.5 on the screen and a source of 0.4 at alpha 0.5, additive blending gives 0.7 and
// transparent 0.45. The target's own alpha is kept. Blended surfaces do not write depth, so they
// cannot hide what is drawn after them.
void SetBlending(Material::Blend blend) {
    const bool glows = blend == Material::Blend::Additive;
    const bool isBlended = glows || blend == Material::Blend::Transparent;
    SetEnabled(GL_BLEND, isBlended);
    glDepthMask(!isBlended);
    glBlendFuncSeparate(GL_SRC_ALPHA, glows ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

}  // namespace

SceneRenderer::SceneRenderer() : shadowProgram(Assets::Path(""), "shadow") {}

void SceneRenderer::Draw(const Camera& camera, PixelRect viewport) {
    const RenderQueue view(camera, static_cast<float>(viewport.width) / static_cast<float>(viewport.height));
    // A camera that does not draw to the screen keeps the colours already in its target and gets
    // no sky, whatever its own setting.
    const Camera::Clear clear = camera.drawsToScreen ? camera.clear : Camera::Clear::DepthOnly;
    ++pass;

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass, or the sky, drawn at depth 1, would fail against a buffer cleared to
    // 1.
    glDepthFunc(GL_LEQUAL);
    // Clearing depth obeys this mask, which the previous view left off.
    glDepthMask(GL_TRUE);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
            (clear == Camera::Clear::DepthOnly ? 0 : GL_COLOR_BUFFER_BIT));
    for (const RenderQueue::Item& item : view.opaque) DrawSurface(view, item, view.environment);

    // The sky and the shadows are tested against the opaque surfaces but leave the depth buffer as
    // it is.
    glDepthMask(GL_FALSE);
    if (clear == Camera::Clear::Sky) DrawSky(view);
    glEnable(GL_BLEND);
    DrawShadows(view);
    DrawBlended(view);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Otherwise an index buffer bound later by other code would replace the one recorded in the
    // last mesh's vertex array.
    glBindVertexArray(0);
}

// Draws a triangle for each new combination of shader features and blending found in the scenes,
// and starts reading every material's file.
void SceneRenderer::Prepare(const Camera& camera) {
    for (const GameObject* root : Scenes::AllRoots()) {
        for (const Ref<MeshRenderer> renderer : root->GetAllInChildren<MeshRenderer>()) {
            for (const MaterialPtr& material : renderer->materials) {
                if (material) Rehearse(camera, *material);
            }
        }
    }
    // Particles have no material until they fly.
    for (const Material::Blend blend : {Material::Blend::Transparent, Material::Blend::Additive}) {
        Rehearse(camera, {.blend = blend, .unlit = true, .doubleSided = true});
    }
    // Rehearsal draws must not show up in the first frame's counts.
    counts = {};
}

void SceneRenderer::Rehearse(const Camera& camera, const Material& material) {
    // Comes before the early return, since materials with equal features may still have different
    // pictures.
    cache.Prepare(material.texture);
    // A driver finishes compiling a shader only when it first draws with it, and again for each way of blending.
    if (!rehearsed.emplace(FeaturesOf(material), material.blend).second) return;
    const RenderQueue view(camera, 1);
    ++pass;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    SetBlending(material.blend);
    // Puts the quad in front of the camera, inside its range: with a far clip of 100 it stands 50
    // ahead. Three indices are enough, as one triangle makes the driver do its work.
    const Matrix inView = view.viewToWorld * Matrix{.origin = Vector3::Forward() * (camera.farClip / 2)};
    DrawSurface(view, {Primitives::Quad({1, 1}), 0, 3, &material, inView}, nullptr);
}

DrawCounts SceneRenderer::EndFrame() {
    cache.Trim();
    return std::exchange(counts, {});
}

void SceneRenderer::DrawSurface(const RenderQueue& view, const RenderQueue::Item& item, const Environment* fog) {
    const Material& material = *item.material;
    const SurfaceShader::Features features = FeaturesOf(material);
    cache.BindTexture(material);
    // The shader is built only when its features are met for the first time.
    SurfaceShader& shader = shaders.try_emplace(features, features).first->second;
    shader.Use(view, pass);
    shader.SetSurface(material, item.toWorld, fog);
    SetEnabled(GL_CULL_FACE, !material.doubleSided);
    glFrontFace(IsMirrored(item.toWorld) ? GL_CW : GL_CCW);
    DrawTriangles(item);
}

void SceneRenderer::DrawSky(const RenderQueue& view) {
    // Without a dome, the background colour from the clear remains.
    if (!view.environment || !view.environment->SkyDome()) return;
    static const Material material{.unlit = true, .doubleSided = true};
    const MeshPtr& dome = view.environment->SkyDome();
    // Centred on the eye, the dome never comes nearer as the camera moves.
    const Matrix aroundEye = Matrix::Compose(view.viewToWorld.origin, {}, Vector3::One() * (view.camera.farClip / 2));
    // Drawn last and at the greatest depth, the sky costs only the pixels that show it.
    glDepthRangef(1, 1);
    DrawSurface(view, {dome, 0, static_cast<std::uint32_t>(dome->indices.size()), &material, aroundEye}, nullptr);
    glDepthRangef(0, 1);
}

// Flattens the casters through the shadow program and blends them in one colour, in a single run
// over the queue.
void SceneRenderer::DrawShadows(const RenderQueue& view) {
    if (view.shadows.empty()) return;
    shadowProgram.Use();
    glUniformMatrix4fv(shadowProgram.Uniform("uToClip"), 1, GL_FALSE, WorldToClip(view).data());
    glUniform2f(shadowProgram.Uniform("uSlant"), view.shadowSlant.x, view.shadowSlant.y);
    glUniform1f(shadowProgram.Uniform("uHeight"), kShadowHeight);
    glUniform4f(shadowProgram.Uniform("uColor"), kShadowColor.r, kShadowColor.g, kShadowColor.b, view.shadowStrength);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The faces that the light meets make the whole outline, and the stencil darkens each pixel only once.
    glEnable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    // The first face on a pixel finds 0, is drawn and raises it to 1; a second finds 1 and is
    // rejected. Overlapping shadows therefore stay as dark as one. The depth test comes into it
    // too: a hidden face leaves the count alone.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);

    const GLint toWorld = shadowProgram.Uniform("uToWorld");
    for (const RenderQueue::Item& item : view.shadows) {
        glUniformMatrix4fv(toWorld, 1, GL_FALSE, ToGl(item.toWorld).data());
        glFrontFace(IsMirrored(item.toWorld) ? GL_CW : GL_CCW);
        DrawTriangles(item);
    }
    // Left on, the test would cut the shadowed pixels out of the blended surfaces that follow.
    glDisable(GL_STENCIL_TEST);
}

void SceneRenderer::DrawBlended(const RenderQueue& view) {
    for (const RenderQueue::Item& item : view.blended) {
        SetBlending(item.material->blend);
        // Additive surfaces go without fog, whose colour would otherwise be added to the picture
        // as light.
        DrawSurface(view, item, item.material->blend == Material::Blend::Additive ? nullptr : view.environment);
    }
}

void SceneRenderer::DrawTriangles(const RenderQueue::Item& item) {
    cache.Bind(item.mesh);
    // With a buffer bound, the last argument is an offset in bytes: a first index of 6 starts at
    // byte 24.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(item.firstIndex * sizeof(std::uint32_t)));  // NOLINT(performance-no-int-to-ptr)
    ++counts.calls;
    // Three indices make a triangle, so 36 count as 12.
    counts.triangles += static_cast<int>(item.indexCount / 3);
}

}  // namespace brix::platform
