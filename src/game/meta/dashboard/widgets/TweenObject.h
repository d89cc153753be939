#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace brix {

/// Shows an object and plays a prepared tween, on request.
class TweenObject : public Component {
public:
    void Play() {
        if (!tween) return;
        if (obj) obj->SetActive(true);
        tween.PlayForward();
    }

    Ref<GameObject> obj;
    Tween tween;
};

}  // namespace brix
