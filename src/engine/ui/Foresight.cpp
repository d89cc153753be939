/*
 * Walks the object trees from the scene roots and has each image with a sprite draw itself into a
 * list, without asking whether it is active or enabled.
 */
#include "engine/ui/Foresight.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

namespace brix {
namespace {

void Visit(const GameObject& object, DrawList& list) {
    if (const RectTransform* rect = RectTransform::Find(object)) {
        for (Component* component : object.Components()) {
            auto* image = component == rect ? nullptr : dynamic_cast<Image*>(component);
            if (!image || !image->sprite) continue;
            // Fields other than the rectangle keep their defaults, hence the empty clip.
            DrawItem item{.rect = rect->LocalRect()};
            image->Draw(item, list);
        }
    }
    for (const GameObject* child : object.Children()) Visit(*child, list);
}

}  // namespace

DrawList ForeseePictures() {
    DrawList list;
    for (const GameObject* root : Scenes::AllRoots()) Visit(*root, list);
    return list;
}

}  // namespace brix
