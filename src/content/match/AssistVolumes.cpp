#include "content/match/AssistVolumes.h"

#include "content/match/Tuning.h"
#include "content/rigs/BatsmanRig.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/BatCollisionController.h"
#include "game/batting/bat/BatRig.h"
#include "game/batting/bat/CollisionHandler.h"
#include "game/delivery/ball/FakeColliderController.h"

namespace brix {
namespace {

using enum FakeCollisionType;
using Boxes = Tuning::AssistBoxes;
using Family = Tuning::AssistFamily;

/// A slab against one face of each box. Unless it lies behind, it starts a little further back, so that a ball which
/// could touch both meets the box first.
Boxes Beside(Boxes boxes, const Family::Edge& edge) {
    constexpr float kSetBack = 0.1F;
    const Vector3 side = edge.side;
    for (std::size_t level = 0; level < boxes.size(); ++level) {
        auto& [center, size] = boxes[level];
        const float width = edge.width[level];
        const float depth = (side * Dot(side, size)).Length();
        center += side * (depth + width) / 2;
        size += side * Dot(side, Vector3::One()) * (width - depth);
        if (side.z == 0) {
            center.z -= kSetBack / 2;
            size.z -= kSetBack;
        }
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

/// The clean volume and its edges, as children of `parent`.
std::vector<Ref<GameObject>> AddFamily(GameObject& parent, FakeColliderController& sizes, const Family& family,
                                       FakeCollisionType clean, FakeCollisionType outsideEdge) {
    std::vector<Ref<GameObject>> volumes{AddVolume(parent, sizes, clean, family.clean)};
    for (const Family::Edge& edge : family.edges)
        volumes.emplace_back(
            AddVolume(parent, sizes, edge.isOutside ? outsideEdge : FC_IE, Beside(family.clean, edge)));
    return volumes;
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
    contact.baseForce = tuning.hitBall.baseForce;
    contact.cutShotFollowerObj = cutFollower;
    contact.swing = rig.batAnimator;
    contact.sweepProgress = &Strokes::SweepProgress;
    // On the batsman, not the bat, so that the swing's turn of the blade does not move it: an open face sends a clean
    // cut square on the off side, and a closed one straighter and down.
    GameObject& cleanCut = rig.batsmanParent->AddChild("directionCutsPerfectShot");
    cleanCut.SetLocalRotation(Quaternion::FromTo(Vector3::Right(), tuning.cleanCut.Normalized()));
    contact.directionCutsPerfectShot = cleanCut;
    contact.driveDirectionOE = AddLaunchMarker(bat, "driveDirectionOE", tuning.edges.drive);
    contact.pullsDirectionOE = AddLaunchMarker(bat, "pullsDirectionOE", tuning.edges.pull);
    contact.cutsDirectionOE = AddLaunchMarker(bat, "cutsDirectionOE", tuning.edges.cut);
    contact.directionIE = AddLaunchMarker(bat, "directionIE", tuning.edges.inside);
}

}  // namespace

void AddAssistVolumes(BatRig& controller, const BatsmanRig& rig) {
    const auto& [drive, pull, cut, cutFollow] = Tuning::Get().assistVolumes;
    GameObject& batsman = *rig.batsmanParent;
    auto& sizes = batsman.Add<FakeColliderController>();
    // They stand around him and go where his feet take him; only the shot that he has chosen switches its own on.
    GameObject& volumes = batsman.AddChild("AssistVolumes");

    GameObject& drives = volumes.AddChild("driveCollider");
    AddFamily(drives, sizes, drive, FC_Drives, FC_Dirves_OE);
    controller.driveCollider = drives;
    controller.pullColliders = AddFamily(volumes, sizes, pull, FC_Pulls, FC_Pulls_OE);
    controller.cutColliders = AddFamily(volumes, sizes, cut, FC_Cuts, FC_Cuts_OE);
    GameObject& cutFollower = AddVolume(volumes, sizes, FC_CUTS_FOLLOW, cutFollow);
    controller.cutColliders.emplace_back(cutFollower);

    AddContact(rig, cutFollower);
}

}  // namespace brix
