/*
 * Builds the ball, wicket, bounce marker and cup from model files. Props of one mesh share a
 * helper that puts the mesh on a fresh object, and the caller then adjusts its material or shadow.
 * The wicket keeps its tree of pieces, since its clips move them, and is driven by triggers on the
 * returned animator.
 */
#include "content/rigs/Props.h"

#include "content/rigs/StateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"

namespace brix::Rigs {
namespace {

/// Keeps the shaded side of the ball nearly white.
constexpr Color kBallGlow = Color::Hex(0x2A2824);

/// Puts the only mesh of a model straight on a new object, with a material of its own.
MeshRenderer& AddSingleMesh(GameObject* parent, std::string name, const std::string& file) {
    const auto model = Model::Load(file);
    // Takes the first node and the first material only, so the model must have at least one of
    // each, and the mesh must sit on that first node.
    return GameObject::Create(std::move(name), parent)
        .Add<MeshRenderer>(model->nodes.front().mesh, model->CopyMaterials().front());
}

}  // namespace

MeshRenderer& AddBall(GameObject* parent, std::string name) {
    MeshRenderer& ball = AddSingleMesh(parent, std::move(name), "models/ball.glb");
    ball.castsShadow = true;
    ball.SharedMaterial().emission = kBallGlow;
    return ball;
}

Animator& AddStumps(GameObject* parent, std::string name) {
    const auto model = Model::Load("models/stumps.glb");
    GameObject& wicket = model->Instantiate(parent);
    wicket.name = std::move(name);
    for (const Ref<MeshRenderer>& piece : wicket.GetAllInChildren<MeshRenderer>()) piece->castsShadow = true;

    StateMachine machine;
    // Added first because the machine starts in its first state. The fade of 0 puts the stumps
    // back at once instead of blending.
    machine.Add("Idle", model->Clip("Standing"), {"Idle"}, 0);
    // Each name is at once the state, the clip in the model and the trigger, so the three must
    // stay the same.
    for (const char* stump : {"LegStump", "MiddleStump", "OffStump"})
        machine.Add(stump, model->Clip(stump), {stump}, 0);
    auto& animator = wicket.Add<Animator>();
    animator.SetController(machine.Build());
    return animator;
}

MeshRenderer& AddBounceMarker(GameObject* parent, std::string name, Color color) {
    MeshRenderer& marker = AddSingleMesh(parent, std::move(name), "models/marker.glb");
    // The material is a copy, so markers can differ in colour.
    marker.SharedMaterial().color = color;
    return marker;
}

GameObject& AddCup(GameObject* parent) {
    MeshRenderer& cup = AddSingleMesh(parent, "Cup", "models/cup.glb");
    cup.castsShadow = true;
    return *cup.gameObject;
}

}  // namespace brix::Rigs
