#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace brix {

/// Shows a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), materials{std::move(material)} {}

    MeshPtr mesh;
    /// One for each part of the mesh.
    std::vector<MaterialPtr> materials;
    bool castsShadow = false;

    /// The first material; changing it changes every renderer that shares it.
    Material& SharedMaterial() const { return *materials.at(0); }
    /// The first material, copied first if it is shared.
    Material& OwnMaterial();
    /// Null when no part has a material of that name.
    MaterialPtr FindMaterial(std::string_view name) const;

    void Submit(RenderQueue& queue) override;
};

}  // namespace brix
