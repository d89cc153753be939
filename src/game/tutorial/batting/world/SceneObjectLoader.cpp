/*
 * Creates one copy of each template in the dictionary as a child of this object, in key order, so
 * the stadium comes before the batsman.
 */
#include "game/tutorial/batting/world/SceneObjectLoader.h"

#include "engine/scene/GameObject.h"

namespace brix {

void ObjectLoadingInfo::SetTransform(GameObject& copy) const {
    copy.SetLocalPosition(position);
    copy.SetLocalEulerAngles(rotation);
    copy.SetLocalScale(scale);
}

void SceneObjectLoader::LoadAllObjects() {
    for (const auto& [kind, info] : _objectDictionary) {
        // Opened anew in each pass, so that it spans both the making and the placing of one copy.
        const BuildScope placedBeforeItComesToLife;
        info.SetTransform(Instantiate(info.gameObject, gameObject.Get()));
    }
}

}  // namespace brix
