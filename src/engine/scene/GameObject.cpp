/*
 * Keeps the tree of scene objects and works out places in it. An object sits in one sibling list,
 * its parent's children or its scene's roots, and only a root stores its scene. Siblings picks the
 * list by `parent` and `scene`, so an object must leave its old list before either changes. World
 * places are computed by walking up the parents, with nothing cached. Changes of activity, parent
 * or components end in Lifecycle's Refresh, which may run hooks at once.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EngineState.h"
#include "engine/scene/Lifecycle.h"

namespace brix {
namespace {

Lifecycle& World() {
    return EngineState<Lifecycle>();
}

/// Depth first, `objects` included.
template <class Test>
GameObject* Search(const std::vector<GameObject*>& objects, const Test& test) {
    for (GameObject* object : objects) {
        if (test(*object)) return object;
        if (GameObject* below = Search(object->Children(), test)) return below;
    }
    return nullptr;
}

/// The object that `path` names if its first name is this object's.
GameObject* Follow(GameObject& object, std::string_view path) {
    // For "Arm/Hand", an object named Arm goes on to look for Hand among its direct children.
    // Without a slash, substr takes the whole path and the object itself is the match.
    const std::size_t slash = path.find('/');
    if (object.name != path.substr(0, slash)) return nullptr;
    return slash == std::string_view::npos ? &object : object.FindChild(path.substr(slash + 1)).Get();
}

// Parents come before their children, and hooks run in this order.
void CollectComponents(const GameObject& object, std::vector<Component*>& all) {
    all.insert(all.end(), object.Components().begin(), object.Components().end());
    for (const GameObject* child : object.Children()) CollectComponents(*child, all);
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    auto* object = new GameObject();
    World().Own(object);
    object->name = std::move(name);
    object->parent = parent;
    object->scene = parent ? nullptr : &World().SceneForNewObjects();
    object->activeInHierarchy = !parent || parent->activeInHierarchy;
    object->Siblings().push_back(object);
    return *object;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    // The search yields the object where the path starts; the second Follow walks to its end.
    GameObject* top = Search(Scenes::AllRoots(), [path](GameObject& object) { return Follow(object, path); });
    return top ? Follow(*top, path) : nullptr;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    return Search(Scenes::AllRoots(),
                  [tag](const GameObject& object) { return object.activeInHierarchy && object.tag == tag; });
}

void GameObject::Destroy() {
    World().Doom(*this);
}

void GameObject::KeepAcrossScenes() {
    // Only a root can change scene, and its tree goes with it.
    if (parent) return parent->KeepAcrossScenes();
    std::erase(Siblings(), this);
    scene = &World().keptScene;
    Siblings().push_back(this);
}

Scene& GameObject::GetScene() const {
    return parent ? parent->GetScene() : *scene;
}

void GameObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) World().Refresh(*this);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPlace) {
    if (newParent == parent) return;
    // A loop of parents would keep the walks up the tree from ending.
    if (newParent && (newParent == this || newParent->IsBelow(*this))) {
        throw std::logic_error(Path() + " cannot be put below itself");
    }
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = WorldScale();

    // Looked up before detaching, because a child finds its scene through its parent. An object
    // that becomes a root stays in that scene.
    Scene& oldScene = GetScene();
    std::erase(Siblings(), this);
    parent = newParent;
    scene = parent ? nullptr : &oldScene;
    Siblings().push_back(this);

    if (keepWorldPlace) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Measured after the rotation is set, since under an unevenly scaled parent the lengths
        // depend on it. Wanted 2 and measured 4 give the ratio 0.5, so a local scale of 3 becomes
        // 1.5. No factor can correct a measured 0, so the scale then stays.
        const Vector3 now = WorldScale();
        const auto ratio = [](float wanted, float actual) { return actual == 0 ? 1 : wanted / actual; };
        scale = scale * Vector3{ratio(worldScale.x, now.x), ratio(worldScale.y, now.y), ratio(worldScale.z, now.z)};
    }
    // Comes last because hooks may run in here, and they then see the final place.
    World().Refresh(*this);
}

GameObject& GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
    return *children[static_cast<std::size_t>(index)];
}

Ref<GameObject> GameObject::FindChild(std::string_view path) const {
    for (GameObject* child : children) {
        if (GameObject* found = Follow(*child, path)) return found;
    }
    return nullptr;
}

Ref<GameObject> GameObject::FindDescendant(std::string_view wanted) const {
    return Search(children, [wanted](const GameObject& object) { return object.name == wanted; });
}

bool GameObject::IsBelow(const GameObject& ancestor) const {
    return parent && (parent == &ancestor || parent->IsBelow(ancestor));
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

int GameObject::SiblingIndex() const {
    return static_cast<int>(std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without this object: moving A to 1 in A, B, C gives B, A, C. Clamping lets
    // SetAsLastSibling pass the old size, which is one too many.
    siblings.insert(siblings.begin() + math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void GameObject::Attach(Component* component) {
    World().Own(component);
    component->gameObject = this;
    components.push_back(component);
    // Outside a build this can run OnCreate and OnEnable before it returns, so the component has
    // to be linked by now.
    World().Refresh(*this);
}

std::vector<Component*> GameObject::ComponentsOfTree() const {
    std::vector<Component*> all;
    CollectComponents(*this, all);
    return all;
}

Vector3 GameObject::Position() const {
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void GameObject::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quaternion GameObject::Rotation() const {
    return parent ? parent->Rotation() * rotation : rotation;
}

void GameObject::SetRotation(Quaternion value) {
    // World is parent times local, so local is the parent's inverse times world.
    rotation = parent ? (parent->Rotation().Inverse() * value).Normalized() : value;
}

// Lengths carry no sign, so a mirrored object reports positive scales too.
Vector3 GameObject::WorldScale() const {
    const Matrix world = WorldMatrix();
    return {world.x.Length(), world.y.Length(), world.z.Length()};
}

Matrix GameObject::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

// Applies scale, rotation, then position, from this object up to the root. Unrotated, scale 2 and
// position (1, 0, 0) take (3, 0, 0) to (7, 0, 0).
Vector3 GameObject::TransformPoint(Vector3 local) const {
    for (const GameObject* space = this; space; space = space->parent) {
        local = space->rotation * (local * space->scale) + space->LocalPosition();
    }
    return local;
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    return WorldMatrix().Inverse().Point(world);
}

void GameObject::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = (point - Position()).Normalized();
    // A zero direction gives nothing to face, and the rotation stays.
    if (direction != Vector3{}) SetRotation(Quaternion::LookRotation(direction, up));
}

}  // namespace brix
