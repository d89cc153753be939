/*
 * Turns a loaded model into a cricketer ready for the scene: the copy is renamed, tinted, given
 * its shadow casters and fitted with an animator whose inverse kinematics knows the head and both
 * arms. Parts are found by node name, and the required ones go through Node, so a model that lacks
 * one throws while the figure is being built.
 */
#include "content/rigs/Figure.h"

#include <stdexcept>

#include "content/rigs/SkinTones.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace brix::Rigs {
namespace {

constexpr float kMaxHeadTurn = 42;
/// A bat's face is mostly turned from the floodlights, yet it must stand out against the pitch.
constexpr Color kBatGlow = Color::Hex(0x171410);

// `side` is the prefix of the node names: "Left" finds "LeftUpperArm", "LeftLowerArm" and
// "LeftHand", and a missing one throws.
InverseKinematics::Arm ArmOf(const GameObject& figure, const std::string& side) {
    return {.upper = Node(figure, side + "UpperArm"),
            .lower = Node(figure, side + "LowerArm"),
            .hand = Node(figure, side + "Hand")};
}

/// A plain, unseen mesh casts the body's shadow for a fraction of the triangles.
void ChooseShadowCasters(const GameObject& figure) {
    for (const Ref<MeshRenderer>& part : figure.GetAllInChildren<MeshRenderer>()) {
        const std::string& name = part->gameObject->name;
        part->castsShadow = name == "Shadow" || name == "Bat";
        if (name == "Shadow") part->materials = {nullptr};
    }
}

}  // namespace

Texture JerseyTexture(int jerseyId) {
    return {"jersey_" + std::to_string(jerseyId)};
}

GameObject& Node(const GameObject& root, std::string_view name) {
    const Ref<GameObject> node = root.FindDescendant(name);
    if (!node) throw std::runtime_error(root.name + " has no node named " + std::string(name));
    return *node;
}

Figure AddFigure(GameObject* parent, const Model& model, std::string name, ControllerPtr controller, int look) {
    GameObject& object = model.Instantiate(parent);
    object.name = std::move(name);
    // The tint stays on this figure because its materials are not shared with others.
    Node(object, "Skin").Get<MeshRenderer>()->SharedMaterial().color = SkinTone(look);
    // Not every figure holds a bat, so this asks the object directly instead of through Node,
    // which would throw.
    if (const auto bat = object.FindDescendant("Bat")) bat->Get<MeshRenderer>()->SharedMaterial().emission = kBatGlow;
    ChooseShadowCasters(object);

    auto& animator = object.Add<Animator>();
    animator.SetController(std::move(controller));
    animator.ik.SetHead(Node(object, "Head"), Vector3::Forward(), kMaxHeadTurn);
    animator.ik.SetArm(Hand::Left, ArmOf(object, "Left"));
    animator.ik.SetArm(Hand::Right, ArmOf(object, "Right"));
    return {object, animator, *Node(object, kOutfitNode).Get<SkinnedMeshRenderer>()};
}

}  // namespace brix::Rigs
