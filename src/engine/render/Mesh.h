#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"

namespace brix {

struct BoundingSphere {
    Vector3 centre;
    float radius = 0;

    BoundingSphere Transformed(const Matrix& matrix) const;
    BoundingSphere Including(const BoundingSphere& other) const;
};

struct Vertex {
    static std::array<std::uint8_t, 4> Pack(Color color);

    Vector3 position;
    Vector3 normal = Vector3::Up();
    Vector2 uv;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

/// Triangles, in parts that each have a material. Seen from the front, a triangle's corners run anticlockwise.
struct Mesh {
    struct Part {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        BoundingSphere bounds;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    /// Raise it after changing a mesh that has been drawn.
    std::uint32_t revision = 0;

    /// Makes a part of the triangles added since the last one.
    void EndPart();
    void Clear();
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace brix
