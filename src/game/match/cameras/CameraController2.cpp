#include "game/match/cameras/CameraController2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/scene/GameObject.h"
#include "game/batting/input/Joystick.h"
#include "game/delivery/ball/BallTags.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

constexpr float kMinYaw = 175;
constexpr float kMaxYaw = 185;
constexpr float kMaxAimPitch = 14;
constexpr float kMaxLookPitch = 50;
constexpr float kXAtMaxYaw = 0.73F;
constexpr float kXAtMinYaw = 0.13F;

float KeyAxis(const char* negative, const char* positive) {
    return static_cast<float>(Input::IsKeyHeld(positive) - Input::IsKeyHeld(negative));
}

}  // namespace

CameraController2::CameraController2() {
    startPosition = {0, 2.2F, -20};
    startFov = 67;
}

void CameraController2::OnCreate() {
    MatchCamera::OnCreate();
    Instance = this;
    ball2 = GameObject::FindWithTag(kTagBall2Parent);
}

void CameraController2::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { ShowDeliveryView(); });
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this] { ShowHitView(); });
    Listen(this, EventID::EVENT_ON_BALL2_JOYSTICK_DOWN, [this] { ToggleCanMoveCameraForBall2InputVar(true); });
    for (const EventID id : {EventID::EVENT_ON_BALL2_JOYSTICK_UP, EventID::EVENT_ON_BOWLING_INPUT_RECEIVED}) {
        Listen(this, id, [this] { ToggleCanMoveCameraForBall2InputVar(false); });
    }
}

void CameraController2::OnUpdate() {
    if (!ball2) return;
    if (canMoveCameraForBall2Input && ball2Joystick) {
        Aim(ball2Joystick->Direction());
        LeanWithYaw();
    }
    const Vector2 keys{KeyAxis("Left", "Right"), KeyAxis("Down", "Up")};
    if (keys != Vector2{}) Aim(keys);
}

Vector3 CameraController2::LimitLookAngles(Vector3 degrees) const {
    return degrees.WithX(std::min(degrees.x, kMaxLookPitch));
}

void CameraController2::Aim(Vector2 direction) {
    const Vector3 before = ball2->LocalEulerAngles();
    TurnBallAndCamera(Lerp(before, before + Vector3{-direction.y, direction.x, 0}, Time::Delta() * moveSpeed));
    const Vector3 after = ball2->LocalEulerAngles();
    if (after.y < kMinYaw || after.y > kMaxYaw || after.x > kMaxAimPitch) TurnBallAndCamera(before);
}

void CameraController2::AdjustCameraRotation(Vector3 ball2EluerAngles, Vector3 prevRotation) {
    const float limited = std::clamp(ball2EluerAngles.y, kMinYaw, kMaxYaw);
    TurnBallAndCamera(limited == ball2EluerAngles.y ? prevRotation : prevRotation.WithY(limited));
}

void CameraController2::TurnBallAndCamera(Vector3 ballAngles) {
    ball2->SetLocalEulerAngles(ballAngles);
    View().SetLocalEulerAngles(View().LocalEulerAngles().WithY(ballAngles.y));
}

void CameraController2::LeanWithYaw() {
    const float share = std::abs(kMaxYaw - View().LocalEulerAngles().y) / (kMaxYaw - kMinYaw);
    View().SetPosition(View().Position().WithX(math::Lerp(kXAtMaxYaw, kXAtMinYaw, share)));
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
