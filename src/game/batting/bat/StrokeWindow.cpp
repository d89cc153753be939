#include "game/batting/bat/StrokeWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/BatControllerBase.h"
#include "game/batting/bat/ShotPose.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"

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
    const bool isDeadBat = isInZone && Time::Now() - movedAt > longestPause;
    for (const auto& holder : {volumes, deadBatVolume}) holder->SetPosition(bat->Position());
    volumes->SetActive(!isDeadBat && (isInZone || Time::Now() < openUntil));
    deadBatVolume->SetActive(isDeadBat && GlobalVariables::IsLocalPlayerBatting);
}

bool StrokeWindow::FollowStroke() {
    constexpr float kSmallestMove = 0.15F;
    BatControllerBase& controller = *BatControllerBase::Instance;
    if (controller.SelectedShot() == ShotType::None) return false;
    const float along = Dot(controller.GetJoystickDirection(), ShotPose::Backlift(controller.SelectedShot()));
    const float from = std::exchange(lastAlong, along).value_or(along);
    if (std::abs(along - movedTo) >= kSmallestMove) {
        movedTo = along;
        movedAt = Time::Now();
    }
    return along <= opensAt && std::max(from, along) >= closesAt;
}

}  // namespace brix
