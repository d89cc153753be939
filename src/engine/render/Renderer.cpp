/*
 * Keeps the list of active renderers that a RenderQueue walks; an override of OnEnable or
 * OnDisable must call these to appear and disappear.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ActiveList.h"
#include "engine/scene/GameObject.h"

namespace brix {

void Renderer::SetLayerOfTree(GameObject& root, int layer) {
    for (const Ref<Renderer> renderer : root.GetAllInChildren<Renderer>()) renderer->layer = layer;
}

void Renderer::OnEnable() {
    ActiveList<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    ActiveList<Renderer>::Remove(*this);
}

}  // namespace brix
