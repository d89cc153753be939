#pragma once

#include "engine/render/MeshRenderer.h"

namespace brix {

/// How the vertices of a mesh follow its bones.
struct Skin {
    struct Joint {
        Matrix meshToBone;
        /// How far from the bone its furthest vertex lies; 0 for a bone that moves none.
        float reach = 0;
    };
    /// Weights add up to 1, and the heaviest comes first.
    struct Influence {
        std::array<std::uint16_t, 4> joints{};
        std::array<float, 4> weights{};
    };

    std::vector<Joint> joints;
    /// One for each vertex.
    std::vector<Influence> influences;
};

/// Shows a mesh bent by bones, which are ordinary objects. The processor does the bending: that is done once for figure
/// and shadow, and costs a software renderer far less than a skinning shader would.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::shared_ptr<const Skin> skin;
    /// One for each joint of the skin.
    std::vector<Ref<GameObject>> bones;

    void Submit(RenderQueue& queue) override;

private:
    /// Fills `palette` and returns the bounds of the pose.
    BoundingSphere ReadBones();
    void Bend(const BoundingSphere& bounds);

    std::vector<Matrix> palette;
    std::shared_ptr<Mesh> posed;
    MeshPtr posedFrom;
};

}  // namespace brix
