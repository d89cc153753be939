/*
 * Keeps the canvases in order of creation and picks out the shown ones that have no other Canvas
 * above them.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/EngineState.h"

namespace brix {
namespace {

struct CanvasList {
    std::vector<Ref<Canvas>> all;
};

}  // namespace

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : EngineState<CanvasList>().all) {
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        const GameObject* parent = canvas->gameObject->Parent();
        if (!parent || !parent->GetInParents<Canvas>()) roots.push_back(canvas.Get());
    }
    return roots;
}

void Canvas::OnCreate() {
    GetRect();
    auto& all = EngineState<CanvasList>().all;
    // The list is tidied only when a canvas is created, so Roots has to skip null entries itself.
    std::erase(all, nullptr);
    all.emplace_back(this);
}

}  // namespace brix
