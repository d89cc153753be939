/*
 * Advances bodies by fixed steps, finds which colliders met and tells their objects through the
 * Lifecycle hooks. BeginFrame opens a frame; each Step then places the boxes and capsules, moves
 * and bounces the bodies, places the spheres and sweeps them against triggers. Bounces and
 * triggers gather in `found`, and Dispatch compares that with `touching`, the pairs left from the
 * step before, to tell new contacts from lasting ones. The sweep runs between an entry's `from`
 * and `to` volumes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"

namespace brix {
namespace {

/// Nothing in play moves this fast, so what does was put there.
constexpr float kTeleportSpeed = 80;
constexpr float kShortestFrame = 1.0F / 60;
/// A body that meets a surface more slowly than this stays on it and rolls.
constexpr float kSlowestBounce = 0.6F;
constexpr float kRayTolerance = 0.001F;

bool IsSphere(const Collider& collider) {
    return collider.shape == Collider::Shape::Sphere;
}

}  // namespace

bool PhysicsWorld::Contact::IsLive() const {
    return sphere && other && sphere->IsActiveAndEnabled() && other->IsActiveAndEnabled();
}

void PhysicsWorld::Remove(const Collider& collider) {
    std::erase_if(entries, [&collider](const Entry& entry) { return entry.collider.Get() == &collider; });
    // No exit hook follows for these pairs. `found` is left alone, since Dispatch may be walking
    // it when a hook disables a collider; IsLive filters the contacts there.
    std::erase_if(touching, [&collider](const Contact& contact) {
        return contact.sphere.Get() == &collider || contact.other.Get() == &collider;
    });
}

void PhysicsWorld::MarkTeleported(const Collider& collider) {
    for (Entry& entry : entries) {
        if (entry.collider.Get() == &collider) entry.isPlaced = false;
    }
}

// Walks along the ray for each volume in turn. `reach` shrinks to the nearest hit so far, so a
// later volume wins only if it is closer. Equal end points give no hit, and triggers count as well
// as solids.
Ref<Collider> PhysicsWorld::Raycast(Vector3 from, Vector3 to) const {
    const Vector3 direction = (to - from).Normalized();
    Ref<Collider> nearest;
    float reach = Distance(from, to);
    for (const Entry& entry : entries) {
        const Volume volume = Volume::Of(*entry.collider);
        if (volume.isCollapsed) continue;
        // A step as long as the gap to the volume cannot pass through it.
        for (float along = 0; along < reach;) {
            const Vector3 point = from + direction * along;
            const float gap = Distance(volume.ClosestCorePoint(point), point) - volume.radius;
            if (gap < kRayTolerance) {
                reach = along;
                nearest = entry.collider;
                break;
            }
            along += gap;
        }
    }
    return nearest;
}

void PhysicsWorld::BeginFrame(float deltaTime) {
    // Adds the frame that has just ended, not the new one. Frames without a step pile up here, so
    // that a move spread over several of them is not taken for a jump.
    unseenTime += std::exchange(frameTime, deltaTime);
    isFirstStepOfFrame = true;
}

void PhysicsWorld::Step() {
    // Within a frame only spheres move, so the rest are placed once.
    for (Entry& entry : entries) {
        if (IsSphere(*entry.collider)) continue;
        if (isFirstStepOfFrame || !entry.isPlaced) {
            Place(entry);
        } else {
            // Already swept in an earlier step of this frame; standing still now keeps that move
            // from being swept again.
            entry.from = entry.to;
        }
    }
    found.clear();
    // Bodies need the solids' new places to bounce off, and spheres are placed only after the
    // bounces have corrected them.
    for (const auto& body : bodies) Move(*body);
    for (Entry& entry : entries) {
        if (IsSphere(*entry.collider)) Place(entry);
    }
    for (const Entry& entry : entries) {
        if (IsSphere(*entry.collider) && !entry.to.isCollapsed) FindTriggers(entry);
    }
    isFirstStepOfFrame = false;
    unseenTime = 0;
    Dispatch();
}

void PhysicsWorld::Place(Entry& entry) const {
    entry.from = std::exchange(entry.to, Volume::Of(*entry.collider));
    // After 0.1 unseen seconds a move of up to 8 units is swept; a longer one counts as a jump,
    // and `from` becomes `to`.
    const float longestMove = kTeleportSpeed * std::max(unseenTime, kShortestFrame);
    const bool hasJumped = (entry.to.center - entry.from.center).LengthSquared() > longestMove * longestMove;
    if (!std::exchange(entry.isPlaced, true) || hasJumped || entry.from.isCollapsed) entry.from = entry.to;
}

void PhysicsWorld::Move(Rigidbody& body) {
    // Cleared even for a kinematic body, so pushes do not pile up until it is released.
    const Vector3 pushed = std::exchange(body.acceleration, {});
    if (body.isKinematic) return;
    GameObject& object = *body.gameObject;
    body.velocity += (body.useGravity ? pushed + Rigidbody::kGravity : pushed) * Time::kPhysicsStep;
    object.SetPosition(object.Position() + body.velocity * Time::kPhysicsStep);

    for (const Entry& own : entries) {
        Collider& sphere = *own.collider;
        if (sphere.isTrigger || !IsSphere(sphere) || sphere.gameObject.Get() != &object) continue;
        for (const Entry& solid : entries) {
            if (!solid.collider->isTrigger && !IsSphere(*solid.collider)) Bounce(body, sphere, solid);
        }
    }
}

void PhysicsWorld::Bounce(Rigidbody& body, Collider& sphere, const Entry& solid) {
    const Volume ball = Volume::Of(sphere);
    if (solid.to.isCollapsed || !solid.to.Touches(ball)) return;

    // A fast ball's centre can end a step inside the solid, where no point is nearest; its last place was outside.
    Vector3 probe = ball.center;
    if (Distance(solid.to.ClosestCorePoint(probe), probe) < ball.radius / 2)
        probe -= body.velocity * Time::kPhysicsStep;
    const Vector3 core = solid.to.ClosestCorePoint(probe);
    // This close to the core the difference gives no dependable direction, so up is used instead.
    const bool isBuried = Distance(core, probe) < ball.radius / 10;
    const Vector3 normal = isBuried ? Vector3::Up() : (probe - core).Normalized();
    const Vector3 point = core + normal * solid.to.radius;
    // A ball of radius 0.5 whose centre is 0.3 above the surface has depth 0.2 and is lifted by
    // that much.
    const float depth = ball.radius - Dot(ball.center - point, normal);
    body.gameObject->SetPosition(body.gameObject->Position() + normal * std::max(depth, 0.0F));

    // Positive when moving into the surface. Velocity (3, -4, 0) on a level floor gives 4 and
    // leaves `along` as (3, 0, 0); with a grip of 1 and a restitution of 0.5 the result is (3, 2,
    // 0).
    const float speedIn = -Dot(body.velocity, normal);
    const Vector3 along = body.velocity + normal * speedIn;
    if (speedIn > kSlowestBounce) {
        body.velocity = along * body.bounceGrip + normal * (speedIn * body.restitution);
    } else if (speedIn > 0) {
        body.velocity = MoveTowards(along, {}, body.rollingDeceleration * Time::kPhysicsStep);
    }
    // Recorded even for a resting ball, which keeps the pair in `touching` and so prevents a new
    // CollisionEnter at each step.
    found.push_back({sphere, solid.collider, true, 1, true, point, normal});
}

void PhysicsWorld::FindTriggers(const Entry& sphere) {
    for (const Entry& other : entries) {
        const Collider& collider = *other.collider;
        // Two spheres are tested once, from the earlier entry, and a sphere is not tested against
        // itself.
        const bool isPairSeenAlready = IsSphere(collider) && &other <= &sphere;
        if (isPairSeenAlready || other.to.isCollapsed || !(collider.isTrigger || sphere.collider->isTrigger)) continue;
        const auto time = FirstTouch(sphere.from, sphere.to, other.from, other.to);
        if (!time || collider.gameObject == sphere.collider->gameObject) continue;
        found.push_back({sphere.collider, other.collider, false, *time, other.to.Touches(sphere.to)});
    }
}

void PhysicsWorld::Dispatch() {
    if (found.empty() && touching.empty()) return;
    std::stable_sort(found.begin(), found.end(), [](const Contact& a, const Contact& b) { return a.time < b.time; });
    const auto isAmong = [](const std::vector<Contact>& contacts, const Contact& wanted) {
        return std::any_of(contacts.begin(), contacts.end(),
                           [&wanted](const Contact& contact) { return contact.IsSamePair(wanted); });
    };
    const auto tellBoth = [](const Contact& contact, void (*hook)(const GameObject&, Collider&)) {
        if (!contact.IsLive()) return;
        hook(*contact.other->gameObject, *contact.sphere);
        hook(*contact.sphere->gameObject, *contact.other);
    };

    // Replaced before any hook runs, so that a hook that disables a collider also clears it from
    // the new list.
    const std::vector<Contact> before = std::exchange(touching, found);
    // A pair that was only passed through gets its exit below; keeping it would send a second one
    // in the next step.
    std::erase_if(touching, [](const Contact& contact) { return !contact.isTouchingAtEnd; });

    for (const Contact& contact : before) {
        if (!contact.isSolid && !isAmong(found, contact)) tellBoth(contact, Lifecycle::TriggerExit);
    }
    // A hook may hide the ball or put it elsewhere; it then never reaches what lay further along its way.
    std::vector<const Collider*> diverted;
    for (const Contact& contact : found) {
        if (!contact.IsLive() || std::count(diverted.begin(), diverted.end(), contact.sphere.Get()) > 0) continue;
        const bool isNew = !isAmong(before, contact);
        const Vector3 place = contact.sphere->gameObject->Position();
        if (!contact.isSolid) {
            if (isNew) tellBoth(contact, Lifecycle::TriggerEnter);
            tellBoth(contact, Lifecycle::TriggerStay);
            // A trigger crossed within one step gets enter, stay and exit here, in that order.
            if (!contact.isTouchingAtEnd) tellBoth(contact, Lifecycle::TriggerExit);
        } else if (isNew) {
            Lifecycle::CollisionEnter(*contact.sphere->gameObject, {*contact.other, contact.point, contact.normal});
            Lifecycle::CollisionEnter(*contact.other->gameObject, {*contact.sphere, contact.point, contact.normal});
        }
        if (contact.sphere->gameObject->Position() != place) diverted.push_back(contact.sphere.Get());
    }
}

}  // namespace brix
