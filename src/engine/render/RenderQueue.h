#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace brix {

class Camera;
class Environment;

/// What one camera sees at this moment: culled, sorted and with its lights, ready for the platform to draw.
class RenderQueue {
public:
    static constexpr std::size_t kMaxLights = 3;

    struct Item {
        MeshPtr mesh;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Null for a shadow.
        const Material* material = nullptr;
        Matrix toWorld;
        float distance = 0;
    };
    struct Beam {
        Vector3 toLight = Vector3::Up();
        Color color;
        float intensity = 0;
    };

    /// `aspect` is the view's width over its height.
    RenderQueue(const Camera& camera, float aspect);

    bool Sees(const BoundingSphere& bounds) const;
    bool SeesShadowOf(const BoundingSphere& bounds) const;
    void Add(const MeshPtr& mesh, std::span<const MaterialPtr> materials, const Matrix& toWorld, bool castsShadow);

    const Camera& camera;
    const Matrix viewToWorld;
    const Matrix worldToView;
    /// Half the view's width and height at a distance of 1.
    const Vector2 halfSize;

    Environment* environment = nullptr;
    std::array<Beam, kMaxLights> lights;
    /// 0 when no light casts shadows.
    float shadowStrength = 0;
    /// How far a shadow moves in x and z for each unit of height.
    Vector2 shadowSlant;

    /// Near to far, so that hidden pixels are not shaded.
    std::vector<Item> opaque;
    std::vector<Item> shadows;
    /// Far to near.
    std::vector<Item> blended;

private:
    void GatherLights();
};

}  // namespace brix
