/*
 * Reads the shot from the angle of a press about the hidden base's resting place, then sizes and
 * moves the base under the finger and tells the decider. Releases and the tutorial event both end
 * in SimulateOnPointerUp, which hides the stick and puts its base back, so that the next press is
 * measured from the same centre.
 */
#include "game/batting/input/FloatingJoystick.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

// The offset is half the base's size along one axis, so the finger starts on the rim: a drive's
// base, 400 high, is centred 200 below it.
struct Button {
    ShotType shot;
    Vector2 baseSize;
    Vector2 baseOffset;
};

constexpr Button kPull{ShotType::Pulls, {600, 600}, {300, 0}};
constexpr Button kCut{ShotType::Cuts, {500, 600}, {-250, 0}};
constexpr Button kDrive{ShotType::Drives, {600, 400}, {0, -200}};

const Button& ButtonAt(float angle) {
    if (angle >= 315 || angle <= 45) return kDrive;
    return angle >= 180 ? kPull : kCut;
}

}  // namespace

void FloatingJoystick::OnStart() {
    Joystick::OnStart();
    background->gameObject->SetActive(false);
    defaultAnchorPos = background->AnchoredPosition();
    ListenUntilDestroyed(this, EventID::TUTORIAL_STAGE_COMPLETED, &FloatingJoystick::SimulateOnPointerUp);
}

void FloatingJoystick::Press(const PointerEvent& event) {
    handle->gameObject->SetActive(true);
    Vector2 offset;
    // Exactly 0 is also the angle of the dead centre, which names no button.
    if (const float angle = GetAngle(event.position); angle != 0) {
        const Button& button = ButtonAt(angle);
        selectedShot = button.shot;
        background->SetSize(button.baseSize);
        offset = button.baseOffset;
    }
    // The base moves first, as Joystick::Press reads the finger against it.
    PlaceBase(event.position, offset);
    Joystick::Press(event);
    JoystickDecider::instance->ShotPointerDown(selectedShot);
}

void FloatingJoystick::Release(const PointerEvent& event) {
    Joystick::Release(event);
    SimulateOnPointerUp();
}

void FloatingJoystick::SimulateOnPointerUp() {
    EndPath();
    isHeld = false;
    background->gameObject->SetActive(false);
    background->SetAnchoredPosition(defaultAnchorPos);
    handle->gameObject->SetActive(false);
}

}  // namespace brix
