#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"

namespace brix {

class Scene;

/// Lets a component move the point from which its object's position is measured, as an anchored rectangle does.
class PositionAnchor {
public:
    /// In the parent's space.
    virtual Vector3 AnchorPoint() const = 0;

protected:
    ~PositionAnchor() = default;
};

/// A node of a scene: a name, a place relative to its parent, children and components.
class GameObject final : public Object {
public:
    /// Without a parent, the object joins the scene that is being built, or else the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& AddChild(std::string childName) { return Create(std::move(childName), this); }

    /// Finds "Root/Child/Grandchild" in any scene, inactive objects too. The first name may lie at any depth.
    static Ref<GameObject> Find(std::string_view path);
    /// The first active object with that tag.
    static Ref<GameObject> FindWithTag(std::string_view tag);

    std::string name;
    std::string tag;

    /// Hidden and freed at the end of the frame, with its children.
    void Destroy();
    /// Moves this object, with its whole tree, out of reach of scene unloads.
    void KeepAcrossScenes();
    Scene& GetScene() const;

    /// Runs enable or disable at once, children included.
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    // Hierarchy.
    GameObject* Parent() const { return parent; }
    void SetParent(GameObject* newParent, bool keepWorldPlace = false);
    /// Copy the list before a loop that can add, reorder or re-parent children.
    const std::vector<GameObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    GameObject& Child(int index) const;
    /// A path of direct children, "Child/Grandchild".
    Ref<GameObject> FindChild(std::string_view path) const;
    /// The first object of that name at any depth below this one.
    Ref<GameObject> FindDescendant(std::string_view wanted) const;
    bool IsBelow(const GameObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    std::string Path() const;

    // Components. Inside a scene builder or a Template the new component is created when the building ends, so that its
    // fields can be set first; elsewhere, at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        Attach(component);
        return *component;
    }
    /// The first component that is a `T`, or null. `T` may be an interface.
    template <class T>
    T* Get() const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    /// Looks at this object, then upwards.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    /// Looks at this object, then depth first; inactive objects too.
    template <class T>
    T* GetInChildren() const {
        if (T* own = Get<T>()) return own;
        for (const GameObject* child : children) {
            if (T* match = child->GetInChildren<T>()) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsOfTree()) {
            if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }
    const std::vector<Component*>& Components() const { return components; }
    std::vector<Component*> ComponentsOfTree() const;

    // Place in the parent's space.
    Vector3 LocalPosition() const { return anchor ? offset + anchor->AnchorPoint() : offset; }
    void SetLocalPosition(Vector3 value) { offset = anchor ? value - anchor->AnchorPoint() : value; }
    Quaternion LocalRotation() const { return rotation; }
    void SetLocalRotation(Quaternion value) { rotation = value; }
    Vector3 LocalEulerAngles() const { return rotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { rotation = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return scale; }
    void SetLocalScale(Vector3 value) { scale = value; }
    Matrix LocalMatrix() const { return Matrix::Compose(LocalPosition(), rotation, scale); }

    /// With an anchor, the local position is the anchor's point plus this offset. Clear the anchor before it dies.
    void SetAnchor(const PositionAnchor* value) { anchor = value; }
    const PositionAnchor* Anchor() const { return anchor; }
    Vector3 AnchorOffset() const { return offset; }
    void SetAnchorOffset(Vector3 value) { offset = value; }

    // Place in the world, worked out from the ancestors on each call.
    Vector3 Position() const;
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 WorldScale() const;
    Matrix WorldMatrix() const;
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void LookAt(Vector3 point, Vector3 up = Vector3::Up());

private:
    friend class Lifecycle;

    GameObject() = default;
    void Attach(Component* component);
    std::vector<GameObject*>& Siblings() const;

    Scene* scene = nullptr;  // Kept by roots only.
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<Component*> components;
    const PositionAnchor* anchor = nullptr;
    Vector3 offset;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    bool activeSelf = true;
    bool activeInHierarchy = true;
};

}  // namespace brix
