/*
 * Loads glTF models once per path and builds object trees from them. Load keeps the shared,
 * constant model; Instantiate creates an object for each node, then attaches renderers in a second
 * pass. Materials are copied per instance unless the caller supplies a list, and clips are shared
 * unless a variant is asked for.
 */
#include "engine/render/Model.h"

#include <fmt/core.h>
#include <map>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/FatalError.h"
#include "engine/render/gltf/GltfReader.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

std::string Stem(const std::string& file) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    const std::string leaf = file.substr(file.rfind('/') + 1);
    return leaf.substr(0, leaf.rfind('.'));
}

MeshRenderer& AddRenderer(GameObject& object, const Model::Node& node, const std::vector<GameObject*>& objects) {
    if (!node.skin) return object.Add<MeshRenderer>();
    auto& renderer = object.Add<SkinnedMeshRenderer>();
    renderer.skin = node.skin;
    renderer.castsShadow = true;
    // Bones are places among the nodes, so objects must already hold one object per node in the
    // same order.
    for (const int bone : node.bones) renderer.bones.emplace_back(objects[bone]);
    return renderer;
}

}  // namespace

std::shared_ptr<const Model> Model::Load(const std::string& file) {
    static std::map<std::string, std::shared_ptr<const Model>> loaded;
    // A failed read leaves a null entry behind, so the next call for this file tries again.
    auto& model = loaded[file];
    if (!model) {
        const std::string bytes = Assets::Read(file);
        try {
            auto fresh = std::make_shared<Model>(ReadGltf(bytes));
            fresh->name = Stem(file);
            model = std::move(fresh);
        } catch (const std::exception& error) {
            throw FatalError(fmt::format("cannot read the model {}: {}", file, error.what()));
        }
    }
    return model;
}

GameObject& Model::Instantiate(GameObject* parent) const {
    return Instantiate(parent, CopyMaterials());
}

GameObject& Model::Instantiate(GameObject* parent, const std::vector<MaterialPtr>& sharedMaterials) const {
    GameObject& root = GameObject::Create(name, parent);
    std::vector<GameObject*> objects;
    for (const Node& node : nodes) {
        // Reading objects[node.parent] relies on parents coming first in the list.
        GameObject& object = (node.parent == kNone ? root : *objects[node.parent]).AddChild(node.name);
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        objects.push_back(&object);
    }
    // A skin may name joints that come after its own node, so renderers wait until all the objects
    // exist.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].mesh) continue;
        MeshRenderer& renderer = AddRenderer(*objects[i], nodes[i], objects);
        renderer.mesh = nodes[i].mesh;
        // The numbers refer to the model's own material order, which a supplied list must follow;
        // at() throws if it is too short.
        for (const int material : nodes[i].materials) renderer.materials.push_back(sharedMaterials.at(material));
    }
    return root;
}

std::vector<MaterialPtr> Model::CopyMaterials() const {
    std::vector<MaterialPtr> copies;
    copies.reserve(materials.size());
    for (const Material& material : materials) copies.push_back(std::make_shared<Material>(material));
    return copies;
}

ClipPtr Model::Clip(std::string_view clipName) const {
    for (const ClipPtr& clip : clips) {
        if (clip->name == clipName) return clip;
    }
    throw std::runtime_error(fmt::format("the model {} has no clip \"{}\"", name, clipName));
}

ClipPtr Model::Clip(std::string_view clipName, bool loop, std::vector<AnimationEvent> events) const {
    // The original clip belongs to the cached model, so loop and events are set on a copy to leave
    // its other users unaffected.
    auto copy = std::make_shared<AnimationClip>(*Clip(clipName));
    copy->loop = loop;
    copy->events = std::move(events);
    return copy;
}

}  // namespace brix
