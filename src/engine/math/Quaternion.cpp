/*
 * Builds, blends and measures rotations, with glm doing the axis-angle, matrix and slerp work.
 * Euler and FromTo are built on AngleAxis, and RotateTowards measures with Angle before it blends
 * with Slerp. An axis or forward direction that normalizes to zero gives the identity rather than
 * a division by zero.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Matrix.h"

namespace brix {
namespace {

glm::quat ToGlm(Quaternion q) {
    // glm's constructor takes w first, while Quaternion keeps it last.
    return {q.w, q.x, q.y, q.z};
}
glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

Vector3 AnyPerpendicular(Vector3 v) {
    // Expects a unit vector. Crossing it with an axis almost parallel to it would give nearly
    // zero, so Forward stands in for Up once v leans 0.9 or more along y.
    return Cross(std::abs(v.y) < 0.9F ? Vector3::Up() : Vector3::Forward(), v).Normalized();
}

/// Rounding noise just below zero must read as 0, not as 360.
float ToWholeCircle(float radians) {
    constexpr float kNoise = 1e-4F;
    const float degrees = radians * math::kRadToDeg;
    return std::abs(degrees) < kNoise ? 0 : math::Repeat(degrees, 360);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // The rightmost factor acts first: the turn about Forward, then Right, then Up. EulerAngles
    // takes rotations apart in this same order.
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (degrees == 0 || unit == Vector3{}) return {};
    return FromGlm(glm::angleAxis(degrees * math::kDegToRad, ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3{}) return {};
    Vector3 x = Cross(up, z).Normalized();
    // `up` is zero or parallel to the view here, so any sideways axis will do.
    if (x == Vector3{}) x = AnyPerpendicular(z);
    // The columns are the images of Right, Up and Forward; y is computed anew because `up` need
    // not be square to z.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    const Vector3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    // Parallel directions have no cross product. For opposite ones any perpendicular axis gives a
    // right half turn, and for equal ones the angle is about 0, so the axis hardly matters.
    return AngleAxis(Angle(from, to), axis == Vector3{} ? AnyPerpendicular(from.Normalized()) : axis);
}

Vector3 Quaternion::EulerAngles() const {
    constexpr float kGimbalLock = 1e-4F;
    const Matrix m = Matrix::Compose({}, Normalized(), Vector3::One());
    // This is the cosine of the pitch and not negative, so pitch lies in -90..90 before it is
    // wrapped: -30 reads as 330.
    const float level = std::hypot(m.z.x, m.z.z);
    const float pitch = ToWholeCircle(std::atan2(-m.z.y, level));
    // Looking straight up or down, yaw and roll turn about the same line and cannot be told apart,
    // so yaw takes the whole turn and roll reads 0.
    if (level < kGimbalLock) return {pitch, ToWholeCircle(std::atan2(-m.x.z, m.x.x)), 0};
    return {pitch, ToWholeCircle(std::atan2(m.z.x, m.z.z)), ToWholeCircle(std::atan2(m.x.y, m.y.y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion{};
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, math::Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    // glm::slerp goes the shorter way round and mixes linearly when both rotations nearly
    // coincide, so the length is set back to 1.
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).Normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For a step of 0 or more, equal rotations return before the division by zero. Rotations 90
    // degrees apart with a step of 30 blend at t = 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // q and -q are the same rotation, so the absolute w keeps the result in 0..180. Unlike an arc
    // cosine, atan2 stays exact for small angles.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * math::kRadToDeg;
}

}  // namespace brix
