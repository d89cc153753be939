/*
 * Shows a mark at x 0 while the ball is active; a ball at z 4 with offset -1.5 puts it at z 5.5.
 */
#include "game/delivery/ball/Ball2DepthMarker.h"

#include "engine/scene/GameObject.h"

namespace brix {

void Ball2DepthMarker::OnLateUpdate() {
    constexpr float kHeight = 0.1F;
    const bool isBallInFlight = ball2Transform->IsActiveInHierarchy();
    renderer->SetEnabled(isBallInFlight);
    if (isBallInFlight) gameObject->SetPosition({0, kHeight, ball2Transform->Position().z - offset});
}

}  // namespace brix
