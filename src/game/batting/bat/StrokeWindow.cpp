/*
 * Projects the stick onto the shot's backlift direction each frame and picks the assist volumes,
 * the dead-bat volume or neither from the result. The stick events only change state, and
 * OnLateUpdate does the judging. FollowStroke runs only while the stick is held, so its last place
 * and times survive a release.
 */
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
    if (isInZone && !wasInZone) {
        openUntil = Time::Now() + shortestStay;
        isRushed = HasFinishedWithin(recovery);
    }
    // After a release lastAlong still holds the last place reached, so letting go inside the zone
    // but past the middle also counts as a finish.
    if (wasInZone && !isInZone && lastAlong.value_or(0) < 0) finishedAt = Time::Now();
    wasInZone = isInZone;

    const bool isOpen = isInZone || Time::Now() < openUntil;
    const bool hasStopped = isInZone && Time::Now() - movedAt > longestPause;
    const bool isClean = isOpen && !isRushed && !hasStopped;
    const bool deflects = !isClean && (isOpen || (!isRushed && HasFinishedWithin(edgeStay)));
    volumes->SetPosition(bat->Position());
    volumes->SetActive(isClean);
    deadBatVolume->SetActive(deflects && GlobalVariables::IsLocalPlayerBatting);
}

bool StrokeWindow::HasFinishedWithin(float seconds) const {
    return finishedAt && Time::Now() - *finishedAt < seconds;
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
    // Taking the larger of the two places catches a swipe that jumps the zone between frames. With
    // a zone from 0.3 to -0.3, going from 0.8 to -0.6 counts, while the next step to -0.9 does
    // not.
    return along <= opensAt && std::max(from, along) >= closesAt;
}

}  // namespace brix
