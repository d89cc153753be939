/*
 * Poses the match's bat by writing to a handful of scene nodes, with nearly every step keyed on
 * the selected shot. PoseCentre sets up the pivot, orientation and centre for that shot, Steer
 * then moves the centre and face with the stick frame by frame, and Rest drops the shot and puts
 * the nodes back. ShotPose supplies the numbers and BatFaceSteering the face's turn. The same
 * nodes can be read and rewritten as a set, which lets a pose be tried and undone. The rest picks
 * follow-throughs by the stick's third and stages the closing scene.
 */
#include "game/batting/bat/BatRig.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/batting/bat/ShotPose.h"
#include "game/batting/batsman/BatsmanWinDefeatAnimation.h"
#include "game/batting/input/FloatingJoystick2.h"
#include "game/batting/input/Joystick.h"
#include "game/batting/input/ShotArc.h"
#include "game/frame/audio/CricketSimSoundManager.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {

Vector3 BatRig::GetJoystickHandlePosition() const {
    // Without a stick this gives the zero vector, which a caller cannot tell from a handle at the
    // origin.
    return joystick ? joystick->handle->gameObject->Position() : Vector3{};
}

Vector3 BatRig::GetJoystickHandleLocalPosition() const {
    return joystick ? joystick->handle->gameObject->LocalPosition() : Vector3{};
}

std::optional<Rect> BatRig::StickBase() const {
    return joystick ? std::optional(joystick->BaseRect()) : std::nullopt;
}

BatRig::SwingNodes BatRig::Swing() const {
    return {batsmanCenter->LocalPosition(), batPivotAdjuster->Parent()->LocalRotation(), batFace->LocalRotation(),
            bat->LocalPosition()};
}

void BatRig::Place(const SwingNodes& nodes) {
    batsmanCenter->SetLocalPosition(nodes.centre);
    batPivotAdjuster->Parent()->SetLocalRotation(nodes.swing);
    batFace->SetLocalRotation(nodes.face);
    bat->SetLocalPosition(nodes.bat);
}

// Leaves the pivot's offset and the centre's orientation alone, so PoseCentre must already have
// run for the selected shot.
void BatRig::PlaceSwing(Vector2 stick, Quaternion face) {
    // As the bat controller and the swing's clips place them in a match.
    const ShotPose::Sweep sweep = ShotPose::SweepOf(selectedShotType, stick);
    // The present centre goes in because some shots keep one coordinate of it: cuts its y, drives
    // and pull drives its x.
    Place({ShotPose::CentreFromStick(selectedShotType, stick, batsmanCenter->LocalPosition()),
           ShotPose::SwingTurn(selectedShotType, sweep),
           face,
           {0, 0, ShotPose::BladeReach(sweep)}});
}

void BatRig::UpdateColliders(ShotType shot) {
    // Pulls leave the bat's own collider off and rely on their volumes alone; None switches
    // everything off.
    ToggleBatCollider(shot == ShotType::Cuts || IsDrive(shot));
    TogglePullsCollider(shot == ShotType::Pulls);
    ToggleCutCollider(shot == ShotType::Cuts);
    ToggleDriveCollider(IsDrive(shot));
}

void BatRig::ToggleBatCollider(bool flag) {
    if (batCollider) batCollider->SetEnabled(flag);
}

void BatRig::TogglePullsCollider(bool flag) {
    for (const auto& volume : pullColliders) volume->SetActive(flag);
}

void BatRig::ToggleCutCollider(bool flag) {
    for (const auto& volume : cutColliders) volume->SetActive(flag);
}

void BatRig::ToggleDriveCollider(bool flag) {
    driveCollider->SetActive(flag);
}

Vector3 BatRig::Get3DCoordinateFrom2D(Vector2 point, float sphereRadius) const {
    // The angles are in radians, and pullMultiplier scales them for every shot, not just pulls. A
    // centred stick gives u = v = 0, so with radius 12.63 and the default offsets the point is (0,
    // 8, 7.13).
    const auto [u, v] = ShotPose::SphereAngles(selectedShotType, point, HalvaneConfig::USE_FRONT_CAM) * pullMultiplier;
    const Vector3 onSphere{-std::sin(u), std::cos(u) * std::sin(v), std::cos(u) * std::cos(v)};
    return onSphere * sphereRadius + Vector3{0, height, -offsetHeight};
}

// Carries on past the ends of the range: 12 in 0 to 10, mapped onto 0 to 90, gives 108. The two
// range ends must differ, as their difference is the divisor.
float BatRig::GetInterimAngle(float currentAngle, float startRange, float endRange, float startAngle, float endAngle) {
    return math::LerpUnclamped(startAngle, endAngle, (currentAngle - startRange) / (endRange - startRange));
}

float BatRig::PivotOffset() const {
    switch (selectedShotType) {
        case ShotType::Pulls: return pullPivotOffset;
        case ShotType::Cuts: return cutPivotOffset;
        case ShotType::PullDrives: return pullDrivePivotOffset;
        case ShotType::CutDrives: return cutDrivePivotOffset;
        default: return drivePivotOffset;
    }
}

void BatRig::PoseCentre() {
    batPivotAdjuster->SetLocalPosition({0, 0, -PivotOffset()});
    batsmanCenter->SetEulerAngles(ShotPose::CentreRotation(selectedShotType));
    batsmanCenter->SetLocalPosition(ShotPose::CentreAtBacklift(selectedShotType));
}

void BatRig::Rest() {
    canMoveBat = isBall2ContactWithBat = isFollowThroughPlayed = false;
    selectedShotType = ShotType::None;
    // With the shot already None this takes the default cases, which are those of a plain drive.
    // The centre position it sets is replaced two lines on.
    PoseCentre();
    UpdateColliders(ShotType::None);
    batsmanCenter->SetLocalPosition(defaultBatsmanCenterPostion);
    if (stance) {
        batPivotAdjuster->Parent()->SetLocalRotation(stance->swing);
        bat->SetLocalPosition(stance->bat);
    }
    BatFaceSteering::Rest(*batFace);
}

void BatRig::Steer(Vector2 stick) {
    batsmanCenter->SetLocalPosition(ShotPose::CentreFromStick(selectedShotType, stick, batsmanCenter->LocalPosition()));
    // Has to run in consecutive frames during a stroke, since a skipped frame makes the steering
    // begin a new one.
    faceSteering.Steer(*batFace, selectedShotType, stick, LocalStick());
}

int BatRig::LoadFollowThrough(Animator& batsman, Vector2 stick) const {
    const int third = ShotPose::FollowThroughThird(selectedShotType, stick);
    // The third runs from -1 to 1 and the clips from 0 to 2, hence the added one: a drive with
    // stick x at 0.5 is third 0, clip 1. A shot without clips makes at() throw.
    batsman.OverrideClip(ShotPose::FollowThroughSlot(selectedShotType),
                         followThroughClips.at(selectedShotType)[third + 1]);
    return third;
}

std::vector<Ref<GameObject>> BatRig::FollowThroughPointsFor(Vector2 stick) const {
    const auto found = followThroughPoints.find(selectedShotType);
    // Unlike the clips, a shot without points is allowed and yields an empty list.
    if (found == followThroughPoints.end()) return {};
    const int third = ShotPose::FollowThroughThird(selectedShotType, stick);
    return third < 0 ? found->second.topPoints : (third == 0 ? found->second.middlePoints : found->second.bottomPoints);
}

void BatRig::ShowGameOverBatsman(GameObject& batsman, bool victory) {
    constexpr Vector3 kPlace{kFigureX, 0, 0};
    batsman.SetLocalRotation({});
    batsman.SetLocalPosition(kPlace);
    batsman.SetActive(false);
    batsmanCenter->SetActive(false);

    // Parented here, so that it goes with the match scene whichever scene is the active one.
    GameObject& copy = Instantiate(gameOverModel, gameObject.Get());
    copy.SetPosition(kPlace);
    auto& reaction = *copy.GetInChildren<BatsmanWinDefeatAnimation>();
    if (victory) {
        reaction.PlayWinnerAnimation();
    } else {
        reaction.PlayDefeatAnimation();
    }
}

void BatRig::PlayGameOverSound(bool victory) {
    const auto sounds = CricketSimSoundManager::Instance;
    if (!sounds) return;
    if (victory) {
        sounds->PlayGameOverUiVictorySound();
    } else {
        sounds->PlayGameOverUiDefeatSound();
    }
}

}  // namespace brix
