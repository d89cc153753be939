/*
 * Turns the bowler's ball and the view together while a delivery is aimed. Stick and key input
 * both go through Aim, which tries a step and undoes it if it leaves the allowed angles, and
 * TurnBallAndCamera then gives the view the ball's yaw. The joystick events set a flag that
 * subclasses read before they pass the stick on.
 */
#include "game/match/cameras/AimingCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/BallTags.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

constexpr float kMinYaw = 175;
constexpr float kMaxYaw = 185;
constexpr float kMaxAimPitch = 14;
constexpr float kXAtMaxYaw = 0.73F;
constexpr float kXAtMinYaw = 0.13F;

// Yields 1, -1 or 0; holding both keys cancels out to 0.
float KeyAxis(const char* negative, const char* positive) {
    return static_cast<float>(Input::IsKeyHeld(positive) - Input::IsKeyHeld(negative));
}

}  // namespace

void AimingCamera::OnCreate() {
    MatchCamera::OnCreate();
    ball2 = GameObject::FindWithTag(kTagBall2Parent);
}

void AimingCamera::OnEnable() {
    Listen(this, EventID::EVENT_ON_BALL2_JOYSTICK_DOWN, [this] { ToggleCanMoveCameraForBall2InputVar(true); });
    // A received bowling input ends aiming just as a release does, so a stick still held cannot go
    // on turning the ball.
    for (const EventID id : {EventID::EVENT_ON_BALL2_JOYSTICK_UP, EventID::EVENT_ON_BOWLING_INPUT_RECEIVED}) {
        Listen(this, id, [this] { ToggleCanMoveCameraForBall2InputVar(false); });
    }
}

void AimingCamera::AimWithStick(Vector2 direction) {
    if (!ball2) return;
    Aim(direction);
    // The share runs from 0 at yaw 185 to 1 at yaw 175. At yaw 180 it is 0.5, which puts the
    // camera at x 0.43, halfway between 0.73 and 0.13.
    const float share = std::abs(kMaxYaw - View().LocalEulerAngles().y) / (kMaxYaw - kMinYaw);
    View().SetPosition(View().Position().WithX(math::Lerp(kXAtMaxYaw, kXAtMinYaw, share)));
}

void AimingCamera::AimWithKeys() {
    const Vector2 keys{KeyAxis("Left", "Right"), KeyAxis("Down", "Up")};
    if (ball2 && keys != Vector2{}) Aim(keys);
}

void AimingCamera::Aim(Vector2 direction) {
    const Vector3 before = ball2->LocalEulerAngles();
    TurnBallAndCamera(Lerp(before, before + Vector3{-direction.y, direction.x, 0}, Time::Delta() * moveSpeed));
    const Vector3 after = ball2->LocalEulerAngles();
    // The angles are read back after the turn, and a step past a limit is dropped whole, not
    // shortened, so a diagonal step at the edge moves neither axis.
    if (after.y < kMinYaw || after.y > kMaxYaw || after.x > kMaxAimPitch) TurnBallAndCamera(before);
}

void AimingCamera::AdjustCameraRotation(Vector3 ball2EluerAngles, Vector3 prevRotation) {
    // With a yaw of 187 the limit is 185, so the ball gets its previous rotation with yaw 185; a
    // yaw of 182 simply restores the previous rotation.
    const float limited = std::clamp(ball2EluerAngles.y, kMinYaw, kMaxYaw);
    TurnBallAndCamera(limited == ball2EluerAngles.y ? prevRotation : prevRotation.WithY(limited));
}

void AimingCamera::TurnBallAndCamera(Vector3 ballAngles) {
    ball2->SetLocalEulerAngles(ballAngles);
    View().SetLocalEulerAngles(View().LocalEulerAngles().WithY(ballAngles.y));
}

}  // namespace brix
