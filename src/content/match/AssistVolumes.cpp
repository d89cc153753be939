#include "content/match/AssistVolumes.h"

#include "content/match/Tuning.h"
#include "content/rigs/BatsmanRig.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/BatCollisionController.h"
#include "game/batting/bat/BatRig.h"
#include "game/batting/bat/CollisionHandler.h"
#include "game/batting/bat/StrokeWindow.h"
#include "game/delivery/ball/FakeColliderController.h"

namespace brix {
namespace {

using enum FakeCollisionType;
using Boxes = Tuning::AssistBoxes;

constexpr Vector3 kOffSide = Vector3::Right();
constexpr Vector3 kTowardsKeeper = -Vector3::Forward();

/// A slab against one side of each box. It is a little smaller, so that a ball which could touch both meets the box
/// first.
Boxes Beside(Boxes boxes, Vector3 side, float width = Tuning::Get().assistVolumes.edgeWidth) {
    constexpr float kSetBack = 0.1F;
    for (auto& [center, size] : boxes) {
        const Vector3 extent = side * Dot(side, size);
        const float depth = extent.Length();
        center += side * (depth + width) / 2;
        size += side * Dot(side, Vector3::One()) * (width - depth);
        if (side.z == 0) size.z -= 2 * kSetBack;
    }
    return boxes;
}

GameObject& AddVolume(GameObject& parent, FakeColliderController& sizes, FakeCollisionType kind, const Boxes& boxes) {
    GameObject& object = parent.AddChild("AssistVolume");
    const auto& [easy, normal] = boxes;
    sizes.fakeColliderDifficultyDatas.push_back(
        {Collider::AddBox(object, normal.size, normal.center), {easy.center, normal.center}, {easy.size, normal.size}});
    object.Add<CollisionHandler>().collisionType = kind;
    return object;
}

GameObject& AddLaunchMarker(GameObject& bat, std::string name, Vector3 direction) {
    GameObject& marker = bat.AddChild(std::move(name));
    marker.SetLocalRotation(Quaternion::FromTo(Vector3::Up(), direction.Normalized()));
    return marker;
}

void AddContact(const BatsmanRig& rig, GameObject& cutFollower) {
    const Tuning& tuning = Tuning::Get();
    GameObject& bat = *rig.bat;
    auto& contact = rig.batsmanParent->Add<BatCollisionController>();
    contact.bat = bat;
    contact.batTopRef = rig.batTopRef;
    contact.batBottomRef = rig.batBottomRef;
    contact.baseForce = tuning.stroke.baseForce;
    contact.cutShotFollowerObj = cutFollower;
    contact.directionCutsPerfectShot = bat.AddChild("directionCutsPerfectShot");
    contact.driveDirectionOE = AddLaunchMarker(bat, "driveDirectionOE", tuning.edges.drive);
    contact.pullsDirectionOE = AddLaunchMarker(bat, "pullsDirectionOE", tuning.edges.pull);
    contact.cutsDirectionOE = AddLaunchMarker(bat, "cutsDirectionOE", tuning.edges.cut);
    contact.directionIE = AddLaunchMarker(bat, "directionIE", tuning.edges.inside);
}

}  // namespace

void AddAssistVolumes(BatRig& controller, const BatsmanRig& rig) {
    const Tuning& tuning = Tuning::Get();
    const auto& [edgeWidth, toeDepth, drive, pull, cut, deadBat] = tuning.assistVolumes;
    GameObject& batsman = *rig.batsmanParent;
    auto& sizes = batsman.Add<FakeColliderController>();
    GameObject& volumes = batsman.AddChild("AssistVolumes");

    GameObject& drives = volumes.AddChild("driveCollider");
    AddVolume(drives, sizes, FC_Drives, drive);
    AddVolume(drives, sizes, FC_Dirves_OE, Beside(drive, kOffSide));
    AddVolume(drives, sizes, FC_IE, Beside(drive, -kOffSide));
    AddVolume(drives, sizes, FC_Dirves_OE, Beside(drive, -Vector3::Up(), toeDepth));
    controller.driveCollider = drives;

    controller.pullColliders = {AddVolume(volumes, sizes, FC_Pulls, pull),
                                AddVolume(volumes, sizes, FC_Pulls_OE, Beside(pull, Vector3::Up()))};

    GameObject& cutFollower = AddVolume(volumes, sizes, FC_CUTS_FOLLOW, Beside(cut, kTowardsKeeper));
    controller.cutColliders = {AddVolume(volumes, sizes, FC_Cuts, cut),
                               AddVolume(volumes, sizes, FC_Cuts_OE, Beside(cut, kOffSide)), cutFollower};

    auto& window = batsman.Add<StrokeWindow>();
    window.bat = rig.bat;
    window.volumes = volumes;
    window.deadBatVolume = AddVolume(batsman, sizes, FC_Dirves_OE, {deadBat, deadBat});
    window.longestPause = tuning.stroke.longestPause;
    window.edgeStay = tuning.stroke.edgeStay;
    window.recovery = tuning.stroke.recovery;
    window.opensAt = tuning.stroke.opensAt;
    window.closesAt = tuning.stroke.closesAt;
    window.shortestStay = tuning.stroke.shortestStay;

    AddContact(rig, cutFollower);
}

}  // namespace brix
