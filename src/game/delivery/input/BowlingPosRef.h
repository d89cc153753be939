#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace brix {

/// Marks the place on the pitch that a swipe of full length reaches.
class BowlingPosRef final : public Component {
public:
    Ref<Camera> mainCamera;

    Vector3 getRefEndLength() const { return mainCamera->WorldToScreen(gameObject->Position()); }
};

}  // namespace brix
