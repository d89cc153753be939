#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/batting/bat/BatFaceSteering.h"

namespace brix {

class Collider;
class Joystick;

/// The points that a bat passes on its way through each of a shot's three follow-throughs.
struct FollowThroughPoints {
    std::vector<Ref<GameObject>> topPoints;
    std::vector<Ref<GameObject>> middlePoints;
    std::vector<Ref<GameObject>> bottomPoints;
};

/// The parts and settings of a match's bat, and the steps on them that do not depend on how it is animated. The bat
/// controllers derive from it.
class BatRig : public Component {
public:
    /// Carries the bat; each shot places and turns it.
    Ref<GameObject> batsmanCenter;
    /// Each shot shifts it along the blade.
    Ref<GameObject> batPivotAdjuster;
    /// Its local z angle is the angle of the face.
    Ref<GameObject> batFace;
    /// The bat that hits, below the face: each stroke slides it along the blade.
    Ref<GameObject> bat;
    BatFaceSteering faceSteering;

    float pullPivotOffset = -0.4F;
    float pullDrivePivotOffset = -0.3F;
    float cutPivotOffset = 0;
    float cutDrivePivotOffset = -0.3F;
    float drivePivotOffset = -0.3F;

    /// Optional: the assist volumes below decide contact.
    Ref<Collider> batCollider;
    std::vector<Ref<GameObject>> pullColliders;
    std::vector<Ref<GameObject>> cutColliders;
    Ref<GameObject> driveCollider;

    // The sphere on which the bat's tip moves.
    float pullMultiplier = 2;
    float radius = 12.63F;
    float height = 8;
    float offsetHeight = 5.5F;

    /// By shot: top, middle and bottom, or for the drives left, middle and right.
    std::map<ShotType, std::array<ClipPtr, 3>> followThroughClips;
    std::map<ShotType, FollowThroughPoints> followThroughPoints;
    /// The batsman of the closing scene; it carries a `BatsmanWinDefeatAnimation`.
    Template gameOverModel;

    /// Zero while there is no stick.
    virtual Vector2 GetJoystickDirection() { return {}; }
    Vector3 GetJoystickHandlePosition() const;
    Vector3 GetJoystickHandleLocalPosition() const;
    /// Where the shot stick's base is on the screen, while there is a stick. It moves when the stick is placed afresh
    /// under the finger.
    std::optional<Rect> StickBase() const;
    /// The shot stick whose finger's path steers the bat here; none where the stick is the other phone's.
    virtual const Joystick* LocalStick() const { return joystick.Get(); }
    /// What `read` finds with the bat that hits placed for the selected shot as the stick at `stick` and the face
    /// turned to `face` place it, which the bat is for the call: the contact asks where the bat was between two frames.
    template <class Read>
    auto PlacedAs(Vector2 stick, Quaternion face, Read read) {
        const SwingNodes was = Swing();
        PlaceSwing(stick, face);
        auto found = read();
        Place(was);
        return found;
    }
    std::vector<Ref<GameObject>> GetFollowThroughPoints() { return FollowThroughPointsFor(GetJoystickDirection()); }

    void ToggleCanMoveBatVar(bool flag) { canMoveBat = flag; }
    void ToggleIsBall2ContactWithBatVar(bool flag) { isBall2ContactWithBat = flag; }
    void ToggleIsFollowThroughPlayerVar(bool flag) { isFollowThroughPlayed = flag; }

    ShotType SelectedShot() const { return selectedShotType; }
    /// Switches on the volumes of that shot only.
    void UpdateColliders(ShotType shot);
    void ToggleBatCollider(bool flag);
    void TogglePullsCollider(bool flag);
    void ToggleCutCollider(bool flag);
    void ToggleDriveCollider(bool flag);
    Vector3 Get3DCoordinateFrom2D(Vector2 point, float sphereRadius) const;
    static float GetInterimAngle(float currentAngle, float startRange, float endRange, float startAngle,
                                 float endAngle);

protected:
    /// Where the figure stands, relative to the batsman's mark.
    static constexpr float kFigureX = -0.228F;
    /// A stick this long after contact plays the follow-through.
    static constexpr float kFollowThroughReach = 0.98F;
    /// The other phone's stick values arrive a little after its press.
    static constexpr double kRemoteSteeringDelay = 0.1;

    float PivotOffset() const;
    /// The places and turns of the nodes that the stick and the face move.
    struct SwingNodes {
        Vector3 centre;
        Quaternion swing;
        Quaternion face;
        Vector3 bat;
    };
    SwingNodes Swing() const;
    void Place(const SwingNodes& nodes);
    void PlaceSwing(Vector2 stick, Quaternion face);
    /// Pivot, orientation and centre for the selected shot.
    void PoseCentre();
    /// Drops the shot, and puts centre, face and volumes at rest.
    void Rest();
    /// Moves the centre and turns the face.
    void Steer(Vector2 stick);
    /// Loads the selected shot's follow-through into the batsman's animator, and returns its third.
    int LoadFollowThrough(Animator& batsman, Vector2 stick) const;
    std::vector<Ref<GameObject>> FollowThroughPointsFor(Vector2 stick) const;
    /// Swaps the batsman for the one of the closing scene.
    void ShowGameOverBatsman(GameObject& batsman, bool victory);
    static void PlayGameOverSound(bool victory);

    Ref<Joystick> joystick;
    Vector3 defaultBatsmanCenterPostion;
    /// The swing as the batsman takes guard, which a stroke leaves wherever it ended; for a rig that swings the bat.
    std::optional<SwingNodes> stance;
    ShotType selectedShotType = ShotType::None;
    bool canMoveBat = false;
    bool isBall2ContactWithBat = false;
    bool isFollowThroughPlayed = false;
    bool hasGameEnded = false;
};

}  // namespace brix
