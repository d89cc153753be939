#pragma once

#include "engine/math/Quaternion.h"

namespace brix {

/// An affine transform: the images of the three axes and of the origin.
struct Matrix {
    Vector3 x = Vector3::Right();
    Vector3 y = Vector3::Up();
    Vector3 z = Vector3::Forward();
    Vector3 origin;

    static constexpr Matrix Compose(Vector3 position, Quaternion q, Vector3 scale) {
        const Vector3 right{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z), 2 * (q.x * q.z - q.w * q.y)};
        const Vector3 up{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z + q.w * q.x)};
        return {right * scale.x, up * scale.y, Cross(right, up) * scale.z, position};
    }

    constexpr Vector3 Direction(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3 Point(Vector3 p) const { return Direction(p) + origin; }
    constexpr Matrix operator*(const Matrix& m) const {
        return {Direction(m.x), Direction(m.y), Direction(m.z), Point(m.origin)};
    }
    /// A transform that flattens space has no inverse; the result then maps everything to zero.
    Matrix Inverse() const;
    bool operator==(const Matrix&) const = default;
};

}  // namespace brix
