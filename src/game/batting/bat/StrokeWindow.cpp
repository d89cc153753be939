#include "game/batting/bat/StrokeWindow.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/BatControllerBase.h"
#include "game/batting/bat/ShotPose.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void StrokeWindow::OnEnable() {
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, [this] {
        isStickHeld = true;
        lastAlong.reset();
        openUntil = 0;
    });
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_UP, [this] { isStickHeld = false; });
}

void StrokeWindow::OnLateUpdate() {
    const bool isInZone = isStickHeld && FollowStroke();
    if (!std::exchange(wasInZone, isInZone) && isInZone) openUntil = Time::Now() + shortestStay;
    volumes->SetPosition(bat->Position());
    volumes->SetActive(isInZone || Time::Now() < openUntil);
}

bool StrokeWindow::FollowStroke() {
    BatControllerBase& controller = *BatControllerBase::Instance;
    const float along = Dot(controller.GetJoystickDirection(), ShotPose::Backlift(controller.SelectedShot()));
    const float from = std::exchange(lastAlong, along).value_or(along);
    return along <= opensAt && std::max(from, along) >= closesAt;
}

}  // namespace brix
