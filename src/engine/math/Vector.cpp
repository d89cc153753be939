/*
 * Holds the vector, rectangle and matrix functions that need more than the headers' inline
 * arithmetic. The 2D versions of normalising and measuring angles lift their arguments to z = 0
 * and reuse the 3D ones, so both share the same threshold and sign rules.
 */
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"

namespace brix {
namespace {

constexpr float kShortestDirection = 1e-5F;

}  // namespace

float Vector2::Length() const {
    return std::sqrt(LengthSquared());
}
Vector2 Vector2::Normalized() const {
    return Vector3::From(*this).Normalized().XY();
}

float Vector3::Length() const {
    return std::sqrt(LengthSquared());
}

Vector3 Vector3::Normalized() const {
    const float length = Length();
    return length > kShortestDirection ? *this / length : Vector3{};
}

bool Vector3::IsFinite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

float Angle(Vector2 a, Vector2 b) {
    return Angle(Vector3::From(a), Vector3::From(b));
}

float Angle(Vector3 a, Vector3 b) {
    if (a.LengthSquared() == 0 || b.LengthSquared() == 0) return 0;
    // Both arguments scale with the two lengths, so neither vector needs normalising: (1, 0, 0)
    // and (0, 2, 0) give atan2(2, 0), which is 90 degrees.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * math::kRadToDeg;
}

float SignedAngle(Vector2 from, Vector2 to) {
    return SignedAngle(Vector3::From(from), Vector3::From(to), Vector3::Forward());
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Dot(Cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vector2 ClampLength(Vector2 v, float maxLength) {
    return v.Length() > maxLength ? v.Normalized() * maxLength : v;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // Returning `to` itself lets a caller arrive exactly, with no rounding left over.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
    const Vector2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Raising max to min turns disjoint input into an empty result: spans 0..2 and 3..5 give min 3
    // and max 2, hence width 0.
    return Between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

Matrix Matrix::Inverse() const {
    const float determinant = Dot(x, Cross(y, z));
    // Axes that lie in one plane have no inverse; all four vectors come back zero.
    if (determinant == 0) return {{}, {}, {}, {}};
    const Vector3 a = Cross(y, z) / determinant;
    const Vector3 b = Cross(z, x) / determinant;
    const Vector3 c = Cross(x, y) / determinant;
    Matrix inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // Set last, since Direction needs the inverted axes that were just filled in.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace brix
