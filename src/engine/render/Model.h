#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace brix {

/// A tree of meshes and bones with its clips, read from a binary glTF file. x is mirrored on the way in, which keeps
/// the model's look in left-handed space.
///
/// A material's name can ask for more than glTF says: "Unlit", "Additive" and "Crowd" (it hops) count anywhere in it.
class Model {
public:
    static constexpr int kNone = -1;

    struct Node {
        std::string name;
        int parent = kNone;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One();
        MeshPtr mesh;
        /// For each part of the mesh, its place among the model's materials.
        std::vector<int> materials;
        std::shared_ptr<const Skin> skin;
        /// For each joint of the skin, its place among the nodes.
        std::vector<int> bones;
    };

    /// `file` is a path in the assets folder, such as "models/batsman.glb"; it is read once. Throws, naming the file,
    /// when it is missing or faulty.
    static std::shared_ptr<const Model> Load(const std::string& file);

    /// A new object, named after the file, with the nodes below it and materials of its own. Skinned meshes cast
    /// shadows.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    /// Copies that are given the same materials, from CopyMaterials, change their look together.
    GameObject& Instantiate(GameObject* parent, const std::vector<MaterialPtr>& sharedMaterials) const;
    std::vector<MaterialPtr> CopyMaterials() const;

    /// Throws when there is no such clip.
    ClipPtr Clip(std::string_view clipName) const;
    /// A copy of the clip that loops or has events.
    ClipPtr Clip(std::string_view clipName, bool loop, std::vector<AnimationEvent> events = {}) const;

    std::string name;
    /// Parents come before their children.
    std::vector<Node> nodes;
    std::vector<Material> materials;
    std::vector<ClipPtr> clips;
};

}  // namespace brix
