/*
 * Bends a mesh by its bones and submits the result as an ordinary mesh. Submit first has ReadBones
 * fill the palette and bound the pose, gives up if neither figure nor shadow is seen, and only
 * then pays for Bend. The vertices come out in world space, in a private copy that leaves the
 * shared mesh as it was.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <optional>

#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace brix {

void SkinnedMeshRenderer::Submit(RenderQueue& queue) {
    if (!mesh || !skin) return;
    const BoundingSphere bounds = ReadBones();
    if (!queue.Sees(bounds) && !(castsShadow && queue.SeesShadowOf(bounds))) return;

    // Mirroring turns triangles inside out. It is moved from the bones to the matrix, where the renderer looks for it.
    const Matrix world = gameObject->WorldMatrix();
    // A negative triple product means that the axes are mirrored. The flip in x undoes itself, so
    // applying it to the bones and again in the matrix leaves positions unchanged.
    const Matrix mirror{.x = Dot(Cross(world.x, world.y), world.z) < 0 ? -Vector3::Right() : Vector3::Right()};
    for (Matrix& bone : palette) bone = mirror * bone;
    Bend(bounds.Transformed(mirror));
    queue.Add(posed, materials, mirror, castsShadow);
}

BoundingSphere SkinnedMeshRenderer::ReadBones() {
    std::optional<BoundingSphere> bounds;
    palette.resize(skin->joints.size());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Skin::Joint& joint = skin->joints[i];
        // No vertex uses a joint of reach 0, so its matrix is not needed.
        if (joint.reach == 0 || !bones.at(i)) continue;
        const Matrix boneToWorld = bones[i]->WorldMatrix();
        palette[i] = boneToWorld * joint.meshToBone;
        // A blended vertex is a weighted mean of points inside these spheres, so a sphere around
        // them all also holds the vertex.
        const BoundingSphere reach = BoundingSphere{{}, joint.reach}.Transformed(boneToWorld);
        bounds = bounds ? bounds->Including(reach) : reach;
    }
    return bounds.value_or(BoundingSphere{});
}

void SkinnedMeshRenderer::Bend(const BoundingSphere& bounds) {
    // Indices, uvs and colours are copied only when the mesh changes; positions and normals are
    // rewritten each time.
    if (posedFrom != mesh) {
        posed = std::make_shared<Mesh>(*mesh);
        posedFrom = mesh;
    }
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vertex& rest = mesh->vertices[i];
        const Skin::Influence& influence = skin->influences[i];
        Vector3 position;
        Vector3 normal;
        // Stopping at the first zero relies on the weights being sorted, heaviest first.
        for (std::size_t k = 0; k < influence.weights.size() && influence.weights[k] > 0; ++k) {
            const Matrix& toWorld = palette[influence.joints[k]];
            position += toWorld.Point(rest.position) * influence.weights[k];
            normal += toWorld.Direction(rest.normal) * influence.weights[k];
        }
        posed->vertices[i].position = position;
        posed->vertices[i].normal = normal;
    }
    // The copied bounds belong to the rest pose and would cull the figure wrongly.
    for (Mesh::Part& part : posed->parts) part.bounds = bounds;
    ++posed->revision;
}

}  // namespace brix
