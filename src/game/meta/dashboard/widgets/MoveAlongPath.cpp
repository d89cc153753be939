/*
 * Turns marker positions into a list of points, places the object on the first and tweens it
 * through the rest while scaling it to nothing. Both tweens wait for the same starting delay.
 */
#include "game/meta/dashboard/widgets/MoveAlongPath.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/util/HalvaneUtils.h"

namespace brix {
namespace {

constexpr float kShrinkSeconds = 2;

float LengthOf(const std::vector<Vector3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

}  // namespace

void MoveAlongPath::Movement() {
    if (getTransformsFromParent) {
        transforms.clear();
        CollectMarkers(*parentTransform);
    }
    BuildPath();
    if (path.empty()) {
        HalvaneUtils::Log("No Transforms");
        return;
    }
    if (deactivateTransforms && parentTransform) parentTransform->SetActive(false);

    toAnimate->SetPosition(path.front());
    // The object already stands on the first point, so only the others are passed on. The duration
    // comes from the straight distances between points: 12 units at speed 6 take 2 seconds. With a
    // single point the object only shrinks.
    if (path.size() > 1) {
        Tweens::Path(*toAnimate, {path.begin() + 1, path.end()}, LengthOf(path) / speed)
            .SetEase(easeType)
            .SetDelay(startingTime);
    }
    Tweens::Scale(*toAnimate, 0, kShrinkSeconds).SetDelay(startingTime);
}

void MoveAlongPath::CollectMarkers(GameObject& object) {
    // An object that is left out here still has its children searched.
    if (!is2D || RectTransform::Find(object)) transforms.emplace_back(object);
    for (GameObject* child : object.Children()) CollectMarkers(*child);
}

void MoveAlongPath::BuildPath() {
    path.clear();
    for (std::size_t i = 1; i < transforms.size(); ++i) path.push_back(transforms[i]->Position());
    if (reversePath) std::ranges::reverse(path);
    if (!randomizePath) return;
    for (Vector3& point : path) {
        // A point on which the object already stands stays exact; the others are shifted at random
        // on each axis.
        if (point == toAnimate->Position()) continue;
        point += Vector3{Random::Range(randomizeMin.x, randomizeMax.x), Random::Range(randomizeMin.y, randomizeMax.y),
                         Random::Range(randomizeMin.z, randomizeMax.z)};
    }
}

}  // namespace brix
