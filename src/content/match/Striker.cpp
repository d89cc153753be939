/*
 * Builds the striker below the bat controller's object and hands the controller the nodes,
 * animators and clips that it drives. Striker::Add makes the rig first, since every later step
 * only reads references out of it, and footwork, looks and grip then work on those same nodes. The
 * figures that stand about, his partner and the batsmen of the closing scenes, come from the
 * simpler standing rig instead.
 */
#include "content/match/Striker.h"

#include "content/match/AssistVolumes.h"
#include "content/match/Tuning.h"
#include "content/rigs/BatGrip.h"
#include "content/rigs/Props.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/BatControllerBase.h"
#include "game/batting/batsman/BatsmanAppearanceHandler.h"
#include "game/batting/batsman/BatsmanController.h"
#include "game/batting/batsman/BatsmanMovement.h"
#include "game/batting/batsman/BatsmanWinDefeatAnimation.h"
#include "game/batting/batsman/NonStrikerController.h"
#include "game/batting/input/BatsmanSwipeSpeedCalculator.h"
#include "game/match/cycle/GameOverTracker.h"

namespace brix {
namespace {

/// The closing cameras end up looking well to the off side: he stands where even a 4:3 picture holds his raised bat.
void BuildClosingScene(GameObject& root) {
    constexpr Vector3 kBatsmanPlace{0.95F, 0, -0.1F};
    constexpr Vector3 kFacingCamera{0, -18, 0};
    constexpr Vector3 kCupPlace{0.2F, 0, 0.25F};
    constexpr float kCupScale = 0.8F;
    const Figure batsman = Rigs::AddStandingBatsman(&root);
    batsman.object->SetLocalPosition(kBatsmanPlace);
    batsman.object->SetLocalEulerAngles(kFacingCamera);
    root.Add<BatsmanWinDefeatAnimation>().animator = batsman.animator;
    // The result is read while the scene is being built, so it must be settled before this builder
    // runs. Any result but a win leaves the batsman alone, without the cup.
    if (GameOverTracker::gameResult != GameResult::WIN) return;
    GameObject& cup = Rigs::AddCup(&root);
    cup.SetLocalPosition(kCupPlace);
    cup.SetLocalScale(Vector3::One() * kCupScale);
    cup.SetLocalEulerAngles(kFacingCamera);
}

void WireBat(BatControllerBase& controller, const BatsmanRig& rig) {
    using Strokes::Family;
    controller.BatAnimator = rig.batAnimator;
    controller.BatsmanAnimator = rig.batsman.animator;
    // Both cameras' fields get the controller that the figure was built with, so he moves by the
    // same states under either.
    controller.frontCamAnimator = controller.keeperCamAnimator = rig.controller;
    controller.batsmanCenter = rig.batsmanCenter;
    controller.batPivotAdjuster = rig.batPivotAdjuster;
    controller.batFace = rig.batFace;
    controller.bat = rig.bat;
    controller.gameOverModel = {"GameOverScene", &BuildClosingScene};
    // Each list holds three clips in the order of the rig's thirds: index 0 is left or top, 1 the
    // middle, 2 right or bottom.
    controller.followThroughClips = {
        {ShotType::Drives, rig.FollowThroughs(Family::Drive)},
        {ShotType::Pulls, rig.FollowThroughs(Family::Pull)},
        {ShotType::Cuts, rig.FollowThroughs(Family::Cut)},
        {ShotType::PullDrives, rig.FollowThroughs(Family::PullDrive)},
        {ShotType::CutDrives, rig.FollowThroughs(Family::CutDrive)},
    };
}

// The component sits on the very object that it moves. The figure and the hitting bat both hang
// below that object, so a step carries them together and keeps them aligned.
BatsmanMovement& AddFootwork(const BatsmanRig& rig) {
    const auto& tuning = Tuning::Get().footwork;
    auto& movement = rig.batsmanParent->Add<BatsmanMovement>();
    movement.batsmanParent = rig.batsmanParent;
    movement.animator = rig.batsman.animator;
    movement.BatAnimator = rig.batAnimator;
    movement.minBatsmanPosition = tuning.min;
    movement.maxBatsmanPosition = tuning.max;
    movement.moveSpeed = tuning.speed;
    return movement;
}

void AddLooks(const BatsmanRig& rig) {
    auto& looks = rig.batsmanParent->Add<BatsmanAppearanceHandler>();
    // The player's own skin is one object, while his partner's look is two, skin and beard, which
    // start hidden.
    looks.youObjects = {rig.you};
    looks.runnerObjects = {rig.runner.begin(), rig.runner.end()};
    looks.handObject = rig.hands->gameObject;
    looks.handRenderer = rig.hands;
    looks.matLight = rig.lightSkin;
    looks.matDark = rig.darkSkin;
}

}  // namespace

Striker Striker::Add(BatControllerBase& controller, GameObject& ball2) {
    const BatsmanRig rig = Rigs::AddBatsman(controller.gameObject.Get());
    WireBat(controller, rig);
    AddAssistVolumes(controller, rig);
    AddLooks(rig);
    controller.gameObject->Add<BatsmanSwipeSpeedCalculator>();
    rig.batsman.object->Add<BatsmanController>().ball2 = ball2;
    // BatGrip was added with the rig. Until it has the ball it can't send the blade out ahead of a
    // contact, and only answers the contact itself.
    rig.batsman.object->Get<BatGrip>()->ball2 = ball2;
    return {rig, AddFootwork(rig)};
}

Template GameOverBatsman() {
    return {"GameOverBatsman", [](GameObject& root) {
                root.Add<BatsmanWinDefeatAnimation>().animator = Rigs::AddStandingBatsman(&root).animator;
            }};
}

Figure AddNonStriker(GameObject& parent) {
    constexpr Vector3 kPlace{-3.3F, 0, 13.9F};
    // Unturned, the figure faces +z. This yaw brings him round to the striker's end, 25 degrees
    // short of looking straight along -z.
    constexpr Vector3 kFacingStriker{0, 155, 0};
    const Figure partner = Rigs::AddStandingBatsman(&parent);
    GameObject& figure = *partner.object;
    figure.name = "NonStriker";
    figure.SetLocalPosition(kPlace);
    figure.SetLocalEulerAngles(kFacingStriker);
    figure.Add<NonStrikerController>();
    return partner;
}

}  // namespace brix
