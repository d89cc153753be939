/*
 * Feeds the bowler's stick and keys into the aiming steps of AimingCamera, and turns the on-screen
 * controls into bus events. A press on the stick comes back through the bus: Ball2PointerDown
 * raises the event that makes the base class set the flag OnUpdate checks.
 */
#include "game/match/cameras/CameraController2.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/batting/input/Joystick.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

constexpr float kMaxLookPitch = 50;

}  // namespace

CameraController2::CameraController2() {
    startPosition = {0, 2.2F, -20};
    startFov = 67;
}

void CameraController2::OnCreate() {
    AimingCamera::OnCreate();
    Instance = this;
}

void CameraController2::OnEnable() {
    // The base call registers the listeners that open and close stick aiming; without it the stick
    // would never turn the ball.
    AimingCamera::OnEnable();
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { ShowDeliveryView(); });
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this] { ShowHitView(); });
}

void CameraController2::OnUpdate() {
    if (canMoveCameraForBall2Input && ball2Joystick) AimWithStick(ball2Joystick->Direction());
    // Keys need no press event, so they work even while the stick is closed.
    AimWithKeys();
}

Vector3 CameraController2::LimitLookAngles(Vector3 degrees) const {
    // Only the upper side is limited: a pitch of 60 becomes 50, while 30 stays as it is.
    return degrees.WithX(std::min(degrees.x, kMaxLookPitch));
}

void CameraController2::OnLeftButtonTap() {
    HalvEventHandler::TriggerEvent(EventID::EVEN_ON_BOWLER_LEFT_TAP);
}

void CameraController2::OnRightButtonTap() {
    HalvEventHandler::TriggerEvent(EventID::EVEN_ON_BOWLER_RIGHT_TAP);
}

void CameraController2::Ball2PointerDown() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_BALL2_JOYSTICK_DOWN);
}

void CameraController2::Ball2PointerUp() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_BALL2_JOYSTICK_UP);
}

}  // namespace brix
