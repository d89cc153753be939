#pragma once

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace brix {

/// Runs its object's texture along the arrow, one length a second.
class TutorialOffsetArrow : public Component {
private:
    void OnUpdate() override {
        Vector2& offset = gameObject->Get<MeshRenderer>()->OwnMaterial().textureOffset;
        offset = {0, math::Repeat(offset.y + Time::Delta(), 1)};
    }
};

}  // namespace brix
