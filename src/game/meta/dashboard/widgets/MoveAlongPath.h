#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace brix {

/// Whenever it is enabled, flies an object along a curve through a set of markers while it shrinks away.
class MoveAlongPath : public Component {
public:
    void Movement();

    Ref<GameObject> toAnimate;
    /// The first entry is no point of the path: it stands for the markers' parent.
    std::vector<Ref<GameObject>> transforms;
    Ref<GameObject> parentTransform;
    bool getTransformsFromParent = false;
    bool is2D = false;  ///< Only widgets count as markers.
    bool deactivateTransforms = true;
    bool reversePath = false;
    bool randomizePath = false;
    Vector3 randomizeMin;
    Vector3 randomizeMax;
    float startingTime = 0;
    float speed = 6;  ///< Units a second.
    Ease easeType = Ease::OutQuad;

    std::vector<Vector3> path;

private:
    void OnEnable() override { Movement(); }

    void CollectMarkers(GameObject& object);
    void BuildPath();
};

}  // namespace brix
