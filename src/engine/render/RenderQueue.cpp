/*
 * Collects what one camera has to draw. The constructor picks the environment, gathers the lights
 * and then calls Submit on each active renderer in the camera's layers; these call back into Sees,
 * SeesShadowOf and Add, which fill the lists that are sorted at the end. Lights must come before
 * renderers, because the shadow tests read shadowStrength and shadowSlant.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

/// In the camera's space.
constexpr Vector3 kToShoulderLight{-0.45F, 0.6F, -0.66F};
constexpr float kShoulderLightIntensity = 0.8F;
/// A light that is lower than this would throw shadows without end.
constexpr float kLowestShadowLight = 0.15F;

}  // namespace

RenderQueue::RenderQueue(const Camera& camera, float aspect)
    : camera(camera),
      viewToWorld(camera.ViewToWorld()),
      worldToView(viewToWorld.Inverse()),
      halfSize(Vector2{aspect, 1} * camera.HalfHeight()) {
    // When several environments match, the last one in the list wins; with none the pointer stays
    // null.
    for (const Ref<Environment> candidate : ActiveList<Environment>::All()) {
        if (candidate->layers & camera.layers) environment = candidate.Get();
    }
    GatherLights();
    for (const Ref<Renderer> renderer : ActiveList<Renderer>::All()) {
        if (MaskOf(renderer->layer) & camera.layers) renderer->Submit(*this);
    }
    const auto nearer = [](const Item& a, const Item& b) { return a.distance < b.distance; };
    std::stable_sort(opaque.begin(), opaque.end(), nearer);
    // Sorting through reverse iterators puts the furthest first, and items at equal distances keep
    // the order in which they were added.
    std::stable_sort(blended.rbegin(), blended.rend(), nearer);
}

// Takes up to kMaxLights lights from the back of the list. There is one shadow direction for the
// whole queue, so a later shadow caster in this walk replaces an earlier one.
void RenderQueue::GatherLights() {
    const auto& all = ActiveList<Light>::All();
    std::size_t count = 0;
    for (auto at = all.rbegin(); at != all.rend() && count < kMaxLights; ++at) {
        const Light& light = **at;
        if (!(light.layers & camera.layers)) continue;
        const Vector3 toLight = -light.gameObject->Forward();
        lights[count++] = {toLight, light.color, light.intensity};
        if (light.castsShadows && toLight.y > kLowestShadowLight) {
            shadowStrength = light.shadowStrength;
            // For a light towards (0.6, 0.8, 0) the slant is (-0.75, 0): a point 2 units up drops
            // its shadow 1.5 units away from the light.
            shadowSlant = Vector2{toLight.x, toLight.z} / -toLight.y;
        }
    }
    // This light is fixed to the camera, so its direction is turned into world space.
    if (count == 0) lights[0] = {viewToWorld.Direction(kToShoulderLight), Color::White(), kShoulderLightIntensity};
}

// Tests a world-space sphere against the view. A side plane runs along offset = slope * z, and the
// root scales the radius instead of dividing the distance: at slope 1 and depth 10, a sphere of
// radius 1 is seen up to an offset of about 11.41. A radius of 0 is never seen.
bool RenderQueue::Sees(const BoundingSphere& bounds) const {
    const Vector3 centre = worldToView.Point(bounds.centre);
    const auto withinSides = [&](float offset, float slope) {
        return std::abs(offset) - slope * centre.z <= bounds.radius * std::sqrt(1 + slope * slope);
    };
    return bounds.radius > 0 && centre.z + bounds.radius >= camera.nearClip &&
           centre.z - bounds.radius <= camera.farClip && withinSides(centre.x, halfSize.x) &&
           withinSides(centre.y, halfSize.y);
}

bool RenderQueue::SeesShadowOf(const BoundingSphere& bounds) const {
    if (shadowStrength == 0) return false;
    // Slides the centre along the light to the ground, which is taken to be y = 0.
    const Vector3 onGround = bounds.centre + Vector3{shadowSlant.x, -1, shadowSlant.y} * bounds.centre.y;
    // A low light draws the shadow out, so the radius grows with the slant.
    return Distance(onGround, viewToWorld.origin) - bounds.radius <= RenderSettings::Current().shadowDistance &&
           Sees({onGround, bounds.radius * (1 + shadowSlant.Length())});
}

// Pairs parts with materials by index and ignores what is left over on either side. An item shares
// ownership of its mesh but holds a bare pointer to its material, so the caller must keep the
// material alive for as long as the queue is used.
void RenderQueue::Add(const MeshPtr& mesh, std::span<const MaterialPtr> materials, const Matrix& toWorld,
                      bool castsShadow) {
    bool isShadowSeen = false;
    for (std::size_t i = 0; i < mesh->parts.size() && i < materials.size(); ++i) {
        const Mesh::Part& part = mesh->parts[i];
        const Material* material = materials[i].get();
        const BoundingSphere bounds = part.bounds.Transformed(toWorld);
        // Comes before the visibility test, since something out of view can still throw a shadow
        // into it.
        isShadowSeen = isShadowSeen || (castsShadow && SeesShadowOf(bounds));
        if (!material || !Sees(bounds)) continue;

        Item item{mesh,     part.firstIndex, part.indexCount,
                  material, toWorld,         Distance(bounds.centre, viewToWorld.origin)};
        if (material->blend == Material::Blend::Opaque || material->blend == Material::Blend::CutOut) {
            item.distance += bounds.radius;  // By its far side, the ground comes after what stands on it.
            opaque.push_back(std::move(item));
        } else if (material->color.a > 0) {
            blended.push_back(std::move(item));
        }
    }
    // One visible shadow is enough to add the whole mesh, as a single item without a material.
    if (isShadowSeen) shadows.push_back({mesh, 0, static_cast<std::uint32_t>(mesh->indices.size()), nullptr, toWorld});
}

}  // namespace brix
