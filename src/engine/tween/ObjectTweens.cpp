/*
 * Makes the tweens that move, turn, scale and punch a GameObject. A Property pairs a getter with a
 * setter, and Animate turns it into a Custom tween: the begin callback records the start value,
 * and the apply callback writes a value computed from that start and the eased progress.
 * Single-axis moves go through To instead, and Path walks a Curve fitted when the tween begins.
 * The callbacks refer to the object itself, and the value they share is held by a shared pointer.
 */
#include "engine/tween/ObjectTweens.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenState.h"

namespace brix::Tweens {
namespace {

/// One of an object's properties. World and local forms share a name, so that they displace each other.
template <class T>
struct Property {
    std::string_view name;
    T (GameObject::*get)() const;
    void (GameObject::*set)(T);
};

constexpr Property<Vector3> kPosition{"position", &GameObject::Position, &GameObject::SetPosition};
constexpr Property<Vector3> kLocalPosition{"position", &GameObject::LocalPosition, &GameObject::SetLocalPosition};
constexpr Property<Vector3> kScale{"scale", &GameObject::LocalScale, &GameObject::SetLocalScale};
constexpr Property<Vector3> kLocalEuler{"rotation", &GameObject::LocalEulerAngles, &GameObject::SetLocalEulerAngles};
constexpr Property<Quaternion> kRotation{"rotation", &GameObject::Rotation, &GameObject::SetRotation};
constexpr Property<Quaternion> kLocalRotation{"rotation", &GameObject::LocalRotation, &GameObject::SetLocalRotation};

/// `valueAt` gets the start value and the eased progress.
template <class T, class F>
Tween Animate(GameObject& object, Property<T> property, float duration, F valueAt) {
    // Filled by the begin callback and not here, so the tween starts from what the property holds
    // when it begins, not when it was made. Each later value is computed from this one, so
    // rounding does not build up from frame to frame.
    auto start = std::make_shared<T>();
    return Custom(
        object, property.name, duration, {&object, [&object, property, start] { *start = (object.*property.get)(); }},
        {&object, [&object, property, start, valueAt](float t) { (object.*property.set)(valueAt(*start, t)); }});
}

// At t = 1 the target itself is returned, so rounding cannot leave the object slightly off. Curves
// that overshoot pass a t above 1, which carries the value beyond the target for a while.
Tween Towards(GameObject& object, Property<Vector3> property, Vector3 to, float duration) {
    return Animate(object, property, duration,
                   [to](Vector3 from, float t) { return t == 1 ? to : from + (to - from) * t; });
}

Tween TowardsOnAxis(GameObject& object, Property<Vector3> property, Axis axis, float to, float duration) {
    // Both arrays are indexed by Axis and must keep its order X, Y, Z.
    constexpr std::array kFields{&Vector3::x, &Vector3::y, &Vector3::z};
    constexpr std::array kNames{"position.x", "position.y", "position.z"};
    const auto field = kFields[static_cast<std::size_t>(axis)];
    const auto get = [&object, property, field] { return (object.*property.get)().*field; };
    const auto set = [&object, property, field](float value) {
        // The whole vector is read afresh for each write and only one field is changed, so a tween
        // on x and another on y can run together without undoing each other.
        Vector3 whole = (object.*property.get)();
        whole.*field = value;
        (object.*property.set)(whole);
    };
    return To(object, kNames[static_cast<std::size_t>(axis)], get, set, to, duration);
}

Tween Turn(GameObject& object, Property<Quaternion> property, Vector3 to, float duration) {
    // Unclamped, so that a curve that overshoots turns the object past the end and back.
    return Animate(object, property, duration,
                   [end = Quaternion::Euler(to)](Quaternion from, float t) { return SlerpUnclamped(from, end, t); });
}

Tween Punch(GameObject& object, Property<Vector3> property, Vector3 strength, float duration, int vibrato) {
    // A whole number of half swings brings the sine back to zero at the end. With vibrato 10, 0.35
    // seconds give 3.5, cut to 3; 0.1 seconds would give 1, raised to 2 so that the punch swings
    // both ways.
    const float halfSwings = std::max(2.0F, std::floor(static_cast<float>(vibrato) * duration));
    const auto swing = [strength, halfSwings](Vector3 rest, float t) {
        return rest + strength * (std::sin(t * halfSwings * math::kPi) * (1 - t));
    };
    // A punch that cut another short would take a swollen value for the resting one, and keep it.
    const std::string tag = "punch " + std::string(property.name);
    // The tag set below is how a later punch on the same property finds this one. Paused punches
    // and those inside a sequence are left alone.
    for (const auto& earlier : TweenState::All()) {
        if (earlier->target != object.Id() || earlier->tag != tag || !earlier->isPlaying || earlier->isInSequence)
            continue;
        // Rewinding has to come first, because it does nothing to a tween that is no longer alive.
        Tween(earlier).Rewind();
        earlier->Kill();
    }
    // Linear, because the swing brings its own fading; another curve would space the half swings
    // unevenly.
    return Animate(object, property, duration, swing).SetEase(Ease::Linear).SetTag(tag);
}

/// A Catmull-Rom curve as a polyline, for walking at an even pace.
class Curve {
public:
    // Needs at least one knot. `points` and `distances` run in parallel, each distance being the
    // length walked up to its point; three knots make two spans and so 49 points.
    void Fit(const std::vector<Vector3>& knots) {
        constexpr int kPiecesPerSpan = 24;
        points = {knots.front()};
        distances = {0};
        for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
            // The first and last spans have no neighbour on one side, so the end knot is used
            // twice.
            const Vector3 a = knots[i > 0 ? i - 1 : 0];
            const Vector3 b = knots[i];
            const Vector3 c = knots[i + 1];
            const Vector3 d = knots[std::min(i + 2, knots.size() - 1)];
            for (int piece = 1; piece <= kPiecesPerSpan; ++piece) {
                const float t = static_cast<float>(piece) / kPiecesPerSpan;
                // Gives b at t = 0 and c at t = 1, so the curve passes through the knots; a and d
                // only bend it.
                const Vector3 point =
                    b + ((c - a) + ((2 * a - 5 * b + 4 * c - d) + (3 * (b - c) + d - a) * t) * t) * (t / 2);
                distances.push_back(distances.back() + Distance(points.back(), point));
                points.push_back(point);
            }
        }
        // Replaces the computed end with the knot itself, so that the walk ends exactly there.
        points.back() = knots.back();
    }

    // Call Fit first. The search takes the first distance strictly greater than the one wanted,
    // which skips pieces of zero length. With distances 0, 2 and 6, a share of 0.5 means 3, so the
    // result lies a quarter of the way from the second point to the third. When none is greater,
    // at the end or with a single knot, the last point is returned.
    Vector3 At(float share) const {
        const float distance = math::Clamp01(share) * distances.back();
        const auto next = std::upper_bound(distances.begin(), distances.end(), distance);
        if (next == distances.end()) return points.back();
        const auto i = static_cast<std::size_t>(next - distances.begin());
        return Lerp(points[i - 1], points[i], math::InverseLerp(distances[i - 1], distances[i], distance));
    }

private:
    std::vector<Vector3> points;
    std::vector<float> distances;
};

}  // namespace

Tween Move(GameObject& object, Vector3 to, float duration) {
    return Towards(object, kPosition, to, duration);
}

Tween Move(GameObject& object, Axis axis, float to, float duration) {
    return TowardsOnAxis(object, kPosition, axis, to, duration);
}

Tween LocalMove(GameObject& object, Vector3 to, float duration) {
    return Towards(object, kLocalPosition, to, duration);
}

Tween LocalMove(GameObject& object, Axis axis, float to, float duration) {
    return TowardsOnAxis(object, kLocalPosition, axis, to, duration);
}

Tween Path(GameObject& object, std::vector<Vector3> waypoints, float duration) {
    auto curve = std::make_shared<Curve>();
    const auto begin = [&object, curve, knots = std::move(waypoints)]() mutable {
        // Putting the current position in front also makes sure that Fit gets a knot when there
        // are no waypoints. It is left out when the first waypoint is already there, which would
        // only add a span of no length.
        if (knots.empty() || knots.front() != object.Position()) knots.insert(knots.begin(), object.Position());
        curve->Fit(knots);
    };
    return Custom(object, kPosition.name, duration, {&object, begin},
                  {&object, [&object, curve](float t) { object.SetPosition(curve->At(t)); }});
}

Tween Rotate(GameObject& object, Vector3 to, float duration) {
    return Turn(object, kRotation, to, duration);
}
Tween LocalRotate(GameObject& object, Vector3 to, float duration) {
    return Turn(object, kLocalRotation, to, duration);
}

// Works on angles because a quaternion cannot tell a full turn from none: from 90, a spin of 720
// passes 450 halfway.
Tween Spin(GameObject& object, Vector3 degrees, float duration) {
    return Animate(object, kLocalEuler, duration, [degrees](Vector3 from, float t) { return from + degrees * t; });
}

Tween Scale(GameObject& object, Vector3 to, float duration) {
    return Towards(object, kScale, to, duration);
}
Tween Scale(GameObject& object, float to, float duration) {
    return Scale(object, Vector3::One() * to, duration);
}

Tween PunchScale(GameObject& object, Vector3 strength, float duration, int vibrato) {
    return Punch(object, kScale, strength, duration, vibrato);
}

Tween PunchPosition(GameObject& object, Vector3 strength, float duration, int vibrato) {
    return Punch(object, kLocalPosition, strength, duration, vibrato);
}

}  // namespace brix::Tweens
