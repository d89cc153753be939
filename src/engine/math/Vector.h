/*
 * Supplies the 2D and 3D vector arithmetic that the geometry code is built from. Both types are
 * plain values: the binary operators return new vectors, and the compound ones are written through
 * them, so the two forms cannot disagree. The free functions combine vectors; those that need
 * square roots or trigonometry are only declared here, while the simple ones stay constexpr.
 */
#pragma once

#include "engine/math/Math.h"

namespace brix {

struct Vector2 {
    float x = 0;
    float y = 0;

    float Length() const;
    constexpr float LengthSquared() const { return x * x + y * y; }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares components exactly, with no tolerance, and a vector holding a NaN is unequal even
    // to itself.
    bool operator==(const Vector2&) const = default;
};

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 From(Vector2 v, float z = 0) { return {v.x, v.y, z}; }

    float Length() const;
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const;
    bool IsFinite() const;
    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    bool operator==(const Vector3&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order of the arguments sets the sign: Cross(Right(), Up()) is (0, 0, 1), which is Forward(),
// and swapping them gives its negative.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Going from 2 to 6, a `t` of 0.25 gives 3, while 1.5 is clamped and gives 6.
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * math::Clamp01(t);
}
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * math::Clamp01(t);
}

float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vector2 a, Vector2 b);
float Angle(Vector3 a, Vector3 b);
/// Positive anticlockwise.
float SignedAngle(Vector2 from, Vector2 to);
/// Positive when Cross(from, to) points along `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// Keeps the direction: (3, 4) with a limit of 2 has length 5 and becomes (1.2, 1.6); a vector
// within the limit is returned unchanged.
Vector2 ClampLength(Vector2 v, float maxLength);
// With a `maxStep` of zero or more it does not pass `to`: from 0 towards 10, a step of 4 gives 4
// and one of 12 gives 10.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

}  // namespace brix
