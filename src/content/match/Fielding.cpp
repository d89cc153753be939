/*
 * Builds the fielding team and connects each figure to the component that drives it, with figures
 * from `Rigs` and sizes from `Tuning`. `AddFieldingSide` makes the slots first, then stands one
 * fielder at the slot of his number, and lists slots, fielders and keeper in the `FielderManager`.
 * `AddKeeper` and `AddBowlerFigure` can also be used alone, since they work from nothing but the
 * object or bowler passed in.
 */
#include "content/match/Fielding.h"

#include "content/match/Tuning.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/batting/fielding/FieldPositions.h"
#include "game/batting/fielding/FielderController.h"
#include "game/batting/fielding/FielderManager.h"
#include "game/batting/fielding/WicketKeeperController.h"
#include "game/delivery/bowler/BowlerAnimController.h"
#include "game/delivery/bowler/BowlerBallInHand.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {
namespace {

// Takes the box by value, so the tuned one keeps its place. Only the centre moves: a box 1 wide at
// x = 0.6 covers 0.1 to 1.1, and its mirror at -0.6 covers -1.1 to -0.1, so the size needs no
// change.
Tuning::Box Mirrored(Tuning::Box box) {
    box.center.x = -box.center.x;
    return box;
}

FielderController& AddFielder(GameObject& parent, int number) {
    const FielderRig rig = Rigs::AddFielder(&parent, number);
    auto& fielder = rig.figure.object->Add<FielderController>();
    fielder.rightFingerIndex = rig.rightFingerIndex;

    using enum FielderCollisionType;
    const auto& boxes = Tuning::Get().fielder;
    const std::pair<FielderCollisionType, Tuning::Box> volumes[] = {
        {Middle, boxes.middle},
        {Top, boxes.top},
        {Back, boxes.back},
        {Dive_Right, boxes.dive},
        {Dive_Left, Mirrored(boxes.dive)},
        {Slide_Right, boxes.slide},
        {Slide_Left, Mirrored(boxes.slide)},
    };
    // One child object for each volume, since a `FielderCollisionController` holds a single
    // `collisionType` for the box beside it. As children of the figure, the volumes go where it
    // goes.
    for (const auto& [kind, box] : volumes) {
        GameObject& object = rig.figure.object->AddChild("FielderVolume");
        Collider::AddBox(object, box.size, box.center);
        auto& volume = object.Add<FielderCollisionController>();
        volume.collisionType = kind;
        fielder.filderCollisionController.emplace_back(volume);
    }
    return fielder;
}

std::vector<Ref<GameObject>> AddFieldSlots(GameObject& parent) {
    auto& slots = parent.AddChild("FieldPositions").Add<FieldPositions>();
    for (int slot = 0; slot < kFieldSlotCount; ++slot) {
        slots.fieldPositionObjects.emplace_back(slots.gameObject->AddChild("Slot" + std::to_string(slot)));
    }
    // Now, since the manager may start first.
    slots.SetFieldPositionsBasedOnSize();
    // Copies the list: the component keeps its own, and the manager gets refs to the same objects,
    // in slot order.
    return slots.fieldPositionObjects;
}

}  // namespace

BowlerRig AddBowlerFigure(BowlerRunUp& bowler) {
    BowlerRig rig = Rigs::AddBowler(bowler.gameObject.Get());
    bowler.bowler = rig.bowler;
    bowler.bowlerRightHandFinger = rig.releasingFinger;
    bowler.animator = rig.figure.animator;
    bowler.runupAnims = {rig.runUps};
    rig.figure.object->Add<BowlerAnimController>().bowler = bowler;

    auto& inHand = bowler.gameObject->Add<BowlerBallInHand>();
    inHand.ball = rig.ballInHand->gameObject;
    inHand.rightIndexTransform = rig.rightIndex;
    return rig;
}

WicketKeeperController& AddKeeper(GameObject& parent) {
    const auto& tuning = Tuning::Get().keeper;
    const FielderRig rig = Rigs::AddKeeper(&parent);
    GameObject& figure = *rig.figure.object;
    figure.SetLocalPosition({0, 0, tuning.z});
    Collider::AddBox(figure, tuning.volume.size, tuning.volume.center);

    auto& keeper = figure.Add<WicketKeeperController>();
    keeper.rightFingerIndex = rig.rightFingerIndex;
    keeper.distance = tuning.reach;
    // A child of `parent` and not of the figure, so that the mark stays put when the keeper moves.
    keeper.startMovingThreshold = parent.AddChild("KeeperThreshold");
    keeper.startMovingThreshold->SetLocalPosition({0, 0, tuning.startsMovingAtZ});
    return keeper;
}

FielderManager& AddFieldingSide(GameObject& parent) {
    GameObject& side = parent.AddChild("FieldingSide");
    auto& manager = side.Add<FielderManager>();
    // Before the loop, which looks up slot `number` for each fielder; `at` throws if there are
    // fewer slots than fielders.
    manager.fieldingRefPositions = AddFieldSlots(side);
    for (int number = 0; number < GlobalVariables::FIELDER_COUNT; ++number) {
        FielderController& fielder = AddFielder(side, number);
        // A team with too few placements leaves its spare fielders where they are, which must not be on the pitch.
        fielder.gameObject->SetPosition(manager.fieldingRefPositions.at(number)->Position());
        manager.fieldersController.emplace_back(fielder);
    }
    manager.wicketKeeperController = AddKeeper(side);
    return manager;
}

}  // namespace brix
