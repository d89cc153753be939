/*
 * Builds the batsmen: the striker of a match, his counterpart in the tutorial, and the figures
 * that only stand and react. AddStriker does the work shared by the first two, joining the visible
 * figure to the tree of nodes that carries the unseen hitting bat. Its callers differ in what
 * places the centre of the swing, in the height of the footing and in whether the bat gets a
 * trigger. The standing and menu figures need no bat tree, just a small state machine.
 */
#include "content/rigs/BatsmanRig.h"

#include "content/rigs/BatGrip.h"
#include "content/rigs/SkinTones.h"
#include "content/rigs/StateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/batting/bat/ShotPose.h"

namespace brix::Rigs {
namespace {

constexpr const char* kBatsmanFile = "models/batsman.glb";
constexpr int kOwnLook = 0;
constexpr int kPartnerLook = 1;
/// The crease clips put the feet on the ground when the figure's object is here.
constexpr Vector3 kCreasePlace{-0.228F, 0.05F, 0};
constexpr Vector3 kSideOn{0, 90, 0};
// Used only when the controller places the centre. When the clips do, the node starts at its
// parent's origin.
constexpr Vector3 kRestingCentre{0, 0.78F, 0};
constexpr Vector3 kRestingCentreTurn{120, 0, -90};
// Applied twice, on batFace and again on bat, so the bat ends up rolled by 180 degrees against the
// pivot. The roll is about z, so it leaves the offsets along the blade as they are.
constexpr Vector3 kQuarterRoll{0, 0, -90};
constexpr float kIntoReactionSeconds = 0.2F;

GameObject& AddPoint(GameObject& parent, std::string name, Vector3 position = {}, Vector3 turn = {}) {
    GameObject& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(position);
    point.SetLocalEulerAngles(turn);
    return point;
}

Figure AddHelmetedFigure(GameObject* parent, ControllerPtr controller) {
    const Figure figure = AddFigure(parent, *Model::Load(kBatsmanFile), "Batsman", std::move(controller), kOwnLook);
    // The model carries the parts of both looks at once. FindLooks fetches these three by name
    // after they are hidden.
    for (const char* spare : {"PartnerSkin", "PartnerBeard", "Hands"}) Node(*figure.object, spare).SetActive(false);
    return figure;
}

void FindLooks(BatsmanRig& rig) {
    const GameObject& figure = *rig.batsman.object;
    rig.guards = *Node(figure, "Guards").Get<SkinnedMeshRenderer>();
    rig.hands = *Node(figure, "Hands").Get<SkinnedMeshRenderer>();
    rig.you = Node(figure, "Skin");
    rig.runner = {Node(figure, "PartnerSkin"), Node(figure, "PartnerBeard")};
    rig.lightSkin = rig.you->Get<MeshRenderer>()->materials.front();
    // A copy, so that the partner's tone can be set without recolouring the player's own skin,
    // which shares lightSkin.
    rig.darkSkin = std::make_shared<Material>(*rig.lightSkin);
    rig.darkSkin->color = SkinTone(kPartnerLook);
    // Both parts get the same material, so a later change to darkSkin shows on skin and beard
    // alike.
    for (const Ref<GameObject>& part : rig.runner) part->Get<MeshRenderer>()->materials = {rig.darkSkin};
}

// The centre's pose and the swing controller are both chosen by `centre` and have to agree. The
// names of the swing node and the bat come from Strokes, which also supplies the controller, so
// they must stay in step with it.
void AddHittingBat(BatsmanRig& rig, Strokes::Centre centre) {
    rig.batsmanCenter = centre == Strokes::Centre::PlacedByClips
                            ? AddPoint(*rig.batsmanParent, "batsmanCenter")
                            : AddPoint(*rig.batsmanParent, "batsmanCenter", kRestingCentre, kRestingCentreTurn);
    rig.batPivotAdjuster = rig.batsmanCenter->AddChild(Strokes::kSwingNode).AddChild("batPivotAdjuster");
    rig.batFace = AddPoint(*rig.batPivotAdjuster, "batFace", {}, kQuarterRoll);
    rig.bat = AddPoint(*rig.batFace, Strokes::kBatNode, {0, 0, ShotPose::kBladeMiddle}, kQuarterRoll);
    // The two ends hang from batFace and not from bat, so they keep marking the blade when the
    // swing shifts bat along it.
    rig.batTopRef = AddPoint(*rig.batFace, "batTopRef", {0, 0, ShotPose::kBladeTop});
    rig.batBottomRef = AddPoint(*rig.batFace, "batBottomRef", {0, 0, ShotPose::kBladeBottom});
    rig.batAnimator = rig.batsmanCenter->Add<Animator>();
    rig.batAnimator->SetController(Strokes::SwingController(centre));
}

BatsmanRig AddStriker(GameObject* parent, Strokes::Centre centre, float footingHeight) {
    const auto model = Model::Load(kBatsmanFile);
    BatsmanRig rig{.batsmanParent = GameObject::Create("batsmanParent", parent)};
    rig.controller = Strokes::BodyController(*model, centre);
    GameObject& footing = AddPoint(*rig.batsmanParent, "Footing", {0, footingHeight, 0});
    // The controller is passed as a copy of the pointer, so rig.controller stays set for the bat
    // controller to use.
    rig.batsman = AddHelmetedFigure(&footing, rig.controller);
    // Taking the footing off again puts the figure at kCreasePlace in the parent's space whatever
    // the footing. In a match 0 + 0.05 gives the height; in the tutorial the footing holds the
    // 0.05 and the figure's own height is 0.
    rig.batsman.object->SetLocalPosition(kCreasePlace - footing.LocalPosition());
    rig.batsman.object->SetLocalEulerAngles(kSideOn);
    for (const Strokes::Family family : Strokes::kFamilies) {
        const auto third = [&](int which) { return Strokes::FollowThrough(*model, family, which); };
        // The family's enum value is the index, as in FollowThroughs, and thirds -1, 0 and 1 land
        // in slots 0, 1 and 2.
        rig.followThroughs[static_cast<std::size_t>(family)] = {third(-1), third(0), third(1)};
    }
    FindLooks(rig);
    AddHittingBat(rig, centre);
    // Comes after AddHittingBat, because the grip keeps the reference to rig.bat that it is given
    // here.
    rig.batsman.object->Add<BatGrip>(*rig.batsman.object, rig.bat);
    return rig;
}

}  // namespace

BatsmanRig AddBatsman(GameObject* parent) {
    return AddStriker(parent, Strokes::Centre::PlacedByController, 0);
}

BatsmanRig AddTutorialBatsman(GameObject* parent) {
    // The swing runs along local x. In front of the blade the trigger is as thin as the blade, so that it meets a ball
    // where the blade does. Behind it, it holds a ball that the blade has passed within a frame, which it cannot sweep
    // along the arc of a flick. It is tall across the blade, to reach the balls that wait high or low, and a little
    // longer than the blade.
    constexpr float kAhead = 0.15F;
    constexpr float kBehind = 0.95F;
    constexpr Vector3 kTriggerSize{kAhead + kBehind, 1.35F, 1.3F};
    // Along x the box is 1.1 long about -0.4, so it spans -0.95 to 0.15. Across the blade, 1.35
    // about 0.1 spans -0.575 to 0.775.
    constexpr Vector3 kTriggerCentre{(kAhead - kBehind) / 2, 0.1F, 0};
    // The tutorial keeps the figure at local height 0.
    BatsmanRig rig = AddStriker(parent, Strokes::Centre::PlacedByClips, kCreasePlace.y);
    Collider::AddBox(*rig.bat, kTriggerSize, kTriggerCentre);
    return rig;
}

Figure AddStandingBatsman(GameObject* parent) {
    const auto model = Model::Load(kBatsmanFile);
    StateMachine machine;
    machine.Add("Idle", model->Clip("Lean", true), {}, 0);
    // The trigger "Victory" starts the state "Leap", which plays once and passes on to the loop
    // named "Victory". That loop has no trigger of its own.
    machine.Add("Leap", model->Clip("Victory2"), {"Victory"}, kIntoReactionSeconds).Then("Victory");
    machine.Add("Victory", model->Clip("Victory1", true), {}, 0);
    machine.Add("Defeat", model->Clip("Defeat1", true), {"Defeat"}, kIntoReactionSeconds);
    return AddHelmetedFigure(parent, machine.Build());
}

Figure AddMenuFigure(GameObject* parent, int look) {
    const auto model = Model::Load("models/menu_figure.glb");
    StateMachine machine;
    machine.Add("Idle", model->Clip("Lean", true), {}, 0);
    for (const auto& [clip, parameter] : {std::pair{"Victory", "victory"}, std::pair{"Defeat", "defeat"}}) {
        for (const int variant : {1, 2}) {
            // One name serves for state and clip, so the model must hold Victory1, Victory2,
            // Defeat1 and Defeat2. Setting "victory" to 2 selects Victory2; a value other than 1
            // or 2 meets no state's condition.
            const std::string name = clip + std::to_string(variant);
            machine.Add(name, model->Clip(name, true), {}, 0).When(parameter, variant);
        }
    }
    return AddFigure(parent, *model, "MenuFigure", machine.Build(), look);
}

}  // namespace brix::Rigs
