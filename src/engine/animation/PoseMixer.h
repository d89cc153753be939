#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace brix {

class GameObject;

/// Samples and blends the clips of one animator layer, and writes the result to the nodes that they key.
class PoseMixer {
public:
    /// `mask` names the nodes that may be written; empty for all.
    PoseMixer(const Animator& animator, std::vector<std::string> mask) : animator(&animator), mask(std::move(mask)) {}

    /// Keeps the nodes' present pose as the one to fade from.
    void Snapshot();
    void Add(const ClipPtr& clip, float time, float weight);
    /// Writes what was added since the last write, `fade` of the way from the snapshot.
    void Write(float fade);
    /// Where a position track puts its node at a clip time.
    static Vector3 PositionAt(const AnimationTrack<Vector3>& track, float time, const Animator& animator);

private:
    template <class T>
    struct Channel {
        T value{};
        float weight = 0;
        T snapshot{};
        bool wasWritten = false;
        bool isFadingOut = false;
    };

    struct Node {
        Ref<GameObject> object;
        Channel<Vector3> position;
        Channel<Quaternion> rotation;
        Channel<Vector3> scale;
    };

    /// For each track of a clip, its node's index or kNoNode.
    struct Binding {
        std::vector<int> positions;
        std::vector<int> rotations;
        std::vector<int> scales;
    };

    static constexpr int kNoNode = -1;

    const Binding& Bind(const ClipPtr& clip);
    int NodeIndex(const std::string& name);

    const Animator* animator;
    std::vector<std::string> mask;
    std::vector<Node> nodes;
    std::unordered_map<std::string, int> nodeIndexes;
    std::unordered_map<ClipPtr, Binding> bindings;
};

}  // namespace brix
