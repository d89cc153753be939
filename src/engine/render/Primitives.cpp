/*
 * Builds simple meshes in two ways. Quad, GroundQuad and Box lay down rectangles through AddFace,
 * while Disc, Ring, Sphere and Cylinder describe a profile that Lathe turns about y. Both ways end
 * in Finish, which closes the mesh's one part before it is shared.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

namespace brix::Primitives {
namespace {

constexpr int kFlatSegments = 40;
constexpr int kSolidSegments = 16;
constexpr int kSphereRings = 10;

/// `right` and `up` reach from the centre to the edges, as seen from the front.
void AddFace(Mesh& mesh, Vector3 centre, Vector3 right, Vector3 up) {
    // Indices start from the vertices already present, which lets Box collect six faces in one
    // mesh.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // With right along +x and up along +y this gives -z, towards a camera that looks along +z.
    const Vector3 normal = Cross(up, right).Normalized();
    for (const Vector2 corner : {Vector2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        // v runs downwards, so the upper edge of the face gets the top of the picture at v = 0.
        const Vector2 uv{(1 + corner.x) / 2, (1 - corner.y) / 2};
        mesh.vertices.push_back({centre + right * corner.x + up * corner.y, normal, uv});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

MeshPtr Finish(Mesh&& mesh) {
    mesh.EndPart();
    return std::make_shared<Mesh>(std::move(mesh));
}

MeshPtr SingleFace(Vector3 right, Vector3 up) {
    Mesh mesh;
    AddFace(mesh, {}, right, up);
    return Finish(std::move(mesh));
}

}  // namespace

MeshPtr Quad(Vector2 size) {
    return SingleFace({size.x / 2, 0, 0}, {0, size.y / 2, 0});
}

// Up along +z and right along +x make the normal +y.
MeshPtr GroundQuad(Vector2 size) {
    return SingleFace({size.x / 2, 0, 0}, {0, 0, size.y / 2});
}

// At an inner radius of 0 the inner row collapses into the centre, and half of the triangles have
// no area.
MeshPtr Disc(float radius) {
    return Ring(0, radius);
}

// The profile runs inwards so that the normal points up; the other way round, the ring would face
// down.
MeshPtr Ring(float innerRadius, float outerRadius) {
    return Lathe({{outerRadius, 0}, {innerRadius, 0}}, kFlatSegments);
}

MeshPtr Sphere(float radius) {
    std::vector<ProfilePoint> profile;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float angle = math::kPi * static_cast<float>(ring) / kSphereRings;
        profile.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
    }
    return Lathe(profile, kSolidSegments);
}

// The rim points are doubled to keep the caps flat and the edges sharp.
MeshPtr Cylinder(float radius, float height) {
    const float top = height / 2;
    return Lathe({{0, -top}, {radius, -top}, {radius, -top}, {radius, top}, {radius, top}, {0, top}}, kSolidSegments);
}

MeshPtr Box(Vector3 size) {
    const Vector3 x{size.x / 2, 0, 0};
    const Vector3 y{0, size.y / 2, 0};
    const Vector3 z{0, 0, size.z / 2};
    Mesh mesh;
    // `right` changes sign with the side so that each normal points outwards. The z pair needs the
    // opposite sign because its axes follow in the other order.
    for (const float side : {-1.0F, 1.0F}) {
        AddFace(mesh, x * side, z * side, y);
        AddFace(mesh, y * side, x * side, z);
        AddFace(mesh, z * side, x * -side, y);
    }
    return Finish(std::move(mesh));
}

// Lays out one row of vertices per profile point and one column more than there are segments: the
// seam is stored twice, with u = 0 and u = 1, so the picture does not run backwards across the
// last segment. At least two points are needed, as v divides by `last`.
MeshPtr Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    const int last = static_cast<int>(profile.size()) - 1;
    const int stride = segments + 1;
    Mesh mesh;
    for (int row = 0; row <= last; ++row) {
        const ProfilePoint& point = profile[row];
        const ProfilePoint& before = profile[std::max(row - 1, 0)];
        const ProfilePoint& after = profile[std::min(row + 1, last)];
        // The normal is square to the line between the neighbours. A doubled point sees only one
        // real neighbour per copy: at a cylinder's lower rim the first copy gets (0, -1) and the
        // second (1, 0).
        const Vector2 normal = Vector2{after.height - before.height, before.radius - after.radius}.Normalized();
        for (int column = 0; column <= segments; ++column) {
            const Vector2 uv{static_cast<float>(column) / static_cast<float>(segments),
                             1 - static_cast<float>(row) / static_cast<float>(last)};
            const Vector3 outwards{std::cos(2 * math::kPi * uv.x), 0, std::sin(2 * math::kPi * uv.x)};
            mesh.vertices.push_back({(outwards * point.radius).WithY(point.height),
                                     (outwards * normal.x).WithY(normal.y), uv, Vertex::Pack(point.color)});
            if (row == last || column == segments) continue;
            // Two triangles fill the cell up to the next row and column; with 16 segments the
            // first cell uses 0, 1, 18 and 0, 18, 17.
            for (const int corner : {0, 1, stride + 1, 0, stride + 1, stride}) {
                mesh.indices.push_back(row * stride + column + corner);
            }
        }
    }
    return Finish(std::move(mesh));
}

}  // namespace brix::Primitives
