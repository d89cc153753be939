/*
 * Keeps bounding spheres, packs vertex colours and divides a mesh's index list into parts. EndPart
 * has to follow the indices of each part, since it starts where the previous part stopped.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace brix {

BoundingSphere BoundingSphere::Transformed(const Matrix& matrix) const {
    // The most stretched axis decides, so the sphere still encloses its contents under uneven
    // scale.
    const float stretch = std::max({matrix.x.LengthSquared(), matrix.y.LengthSquared(), matrix.z.LengthSquared()});
    return {matrix.Point(centre), radius * std::sqrt(stretch)};
}

BoundingSphere BoundingSphere::Including(const BoundingSphere& other) const {
    const float gap = Distance(centre, other.centre);
    if (gap + other.radius <= radius) return *this;
    // Equal centres always return by here, so the division by gap below is safe from zero.
    if (gap + radius <= other.radius) return other;
    const float joined = (gap + radius + other.radius) / 2;
    // Two spheres of radius 1 with centres 4 apart join into radius 3, centred halfway: (3 - 1) /
    // 4.
    return {Lerp(centre, other.centre, (joined - radius) / gap), joined};
}

std::array<std::uint8_t, 4> Vertex::Pack(Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(math::Clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Mesh::EndPart() {
    Part part;
    part.firstIndex = parts.empty() ? 0 : parts.back().firstIndex + parts.back().indexCount;
    part.indexCount = static_cast<std::uint32_t>(indices.size()) - part.firstIndex;
    if (part.indexCount > 0) {
        // The last index belongs to this part, so its vertex is a valid start for both corners.
        Vector3 low = vertices.at(indices.back()).position;
        Vector3 high = low;
        for (std::size_t i = part.firstIndex; i < indices.size(); ++i) {
            const Vector3 point = vertices.at(indices[i]).position;
            low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
        }
        part.bounds = {(low + high) / 2, Distance(low, high) / 2};
    }
    // An empty part is stored too, which keeps later parts in step with their materials.
    parts.push_back(part);
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    parts.clear();
    ++revision;
}

}  // namespace brix
