/*
 * Switches the scene's lights on through its own object's LightSwitch, and turns the world camera
 * off and on again for as long as one is set.
 */
#include "game/meta/dashboard/MultiplayerDashboardCanvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/frame/effects/LightSwitch.h"

namespace brix {

void MultiplayerDashboardCanvas::Enablelight() {
    gameObject->Get<LightSwitch>()->EnableLight();
}

void MultiplayerDashboardCanvas::ResetCameraOrthograpic() {
    if (!worldCamera) return;
    worldCamera->SetEnabled(false);
    worldCamera->SetEnabled(true);
}

}  // namespace brix
