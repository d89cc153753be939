/*
 * Queues a mesh with its materials at the object's world matrix, and looks up or separates those
 * materials.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace brix {

Material& MeshRenderer::OwnMaterial() {
    MaterialPtr& first = materials.at(0);
    // A count above 1 means that someone else holds the material, so the copy leaves their look
    // unchanged.
    if (first.use_count() > 1) first = std::make_shared<Material>(*first);
    return *first;
}

MaterialPtr MeshRenderer::FindMaterial(std::string_view name) const {
    for (const MaterialPtr& material : materials) {
        if (material && material->name == name) return material;
    }
    return nullptr;
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (mesh) queue.Add(mesh, materials, gameObject->WorldMatrix(), castsShadow);
}

}  // namespace brix
