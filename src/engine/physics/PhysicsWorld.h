#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Volume.h"

namespace brix {

/// Moves the rigid bodies and finds what the spheres touch. Private to the engine.
class PhysicsWorld {
public:
    void Add(Collider& collider) { entries.push_back({collider}); }
    void Remove(const Collider& collider);
    void MarkTeleported(const Collider& collider);
    void Add(Rigidbody& body) { bodies.emplace_back(body); }
    void Remove(Rigidbody& body) { std::erase(bodies, Ref<Rigidbody>(body)); }

    Ref<Collider> Raycast(Vector3 from, Vector3 to) const;

    void BeginFrame(float deltaTime);
    void Step();

private:
    struct Entry {
        Ref<Collider> collider;
        Volume from;
        Volume to;
        bool isPlaced = false;
    };

    struct Contact {
        Ref<Collider> sphere;
        Ref<Collider> other;
        bool isSolid = false;
        /// When in the step the touch began, from 0 to 1.
        float time = 0;
        bool isTouchingAtEnd = true;
        Vector3 point;
        Vector3 normal;

        bool IsSamePair(const Contact& contact) const { return sphere == contact.sphere && other == contact.other; }
        bool IsLive() const;
    };

    void Place(Entry& entry) const;
    void Move(Rigidbody& body);
    void Bounce(Rigidbody& body, Collider& sphere, const Entry& solid);
    void FindTriggers(const Entry& sphere);
    void Dispatch();

    std::vector<Entry> entries;
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Contact> found;
    std::vector<Contact> touching;
    /// Game time over which animation has moved things since the colliders were last placed.
    float unseenTime = 0;
    float frameTime = 0;
    bool isFirstStepOfFrame = false;
};

}  // namespace brix
