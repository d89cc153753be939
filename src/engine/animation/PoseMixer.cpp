/*
 * Blends clips into the pose of one animator layer. Add accumulates a weighted average for each
 * channel that a clip keys, and Write applies the averages and empties the weights for the next
 * round. Snapshot records the present pose, from which writes with a fade below 1 start. Nodes are
 * looked up by name once and then reached by index.
 */
#include "engine/animation/PoseMixer.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

Vector3 Mix(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

/// Normalised linear blending: much cheaper than the spherical kind, and the same to the eye.
Quaternion Mix(Quaternion a, Quaternion b, float t) {
    // Taken before t changes sign. Negating b leaves its rotation the same but sends the blend the
    // shorter way round.
    const float s = 1 - t;
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) t = -t;
    return Quaternion{a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t}.Normalized();
}

// Holds the first value before the first key and the last value from the last key on. With keys at
// 0, 1 and 2, time 1.25 mixes the second and third values by 0.25.
template <class T>
T Sample(const AnimationTrack<T>& track, float time, const Animator& animator) {
    if (track.function) return track.function(time, animator);
    const auto next = std::upper_bound(track.times.begin(), track.times.end(), time);
    if (next == track.times.begin()) return track.values.front();
    if (next == track.times.end()) return track.values.back();
    const auto i = static_cast<std::size_t>(next - track.times.begin());
    return Mix(track.values[i - 1], track.values[i], (time - next[-1]) / (*next - next[-1]));
}

}  // namespace

Vector3 PoseMixer::PositionAt(const AnimationTrack<Vector3>& track, float time, const Animator& animator) {
    return Sample(track, time, animator);
}

int PoseMixer::NodeIndex(const std::string& name) {
    // Stored as kNoNode first, so a name that is missing or masked out is not searched for again.
    const auto [entry, isNew] = nodeIndexes.try_emplace(name, kNoNode);
    if (!isNew) return entry->second;
    const Ref<GameObject> object = name.empty() ? animator->gameObject : animator->gameObject->FindDescendant(name);
    if (!object || (!mask.empty() && std::find(mask.begin(), mask.end(), name) == mask.end())) return kNoNode;

    // A node first keyed in mid-fade has missed Snapshot, so it takes its present pose as the
    // start.
    Node& node = nodes.emplace_back(Node{object});
    node.position.snapshot = object->LocalPosition();
    node.rotation.snapshot = object->LocalRotation();
    node.scale.snapshot = object->LocalScale();
    return entry->second = static_cast<int>(nodes.size()) - 1;
}

const PoseMixer::Binding& PoseMixer::Bind(const ClipPtr& clip) {
    const auto [entry, isNew] = bindings.try_emplace(clip);
    const auto bind = [this](const auto& tracks) {
        std::vector<int> indexes;
        indexes.reserve(tracks.size());
        for (const auto& track : tracks) {
            // Leaves out tracks with neither function nor values, which Sample could not read.
            indexes.push_back(track.function || !track.values.empty() ? NodeIndex(track.node) : kNoNode);
        }
        return indexes;
    };
    if (isNew) entry->second = {bind(clip->positions), bind(clip->rotations), bind(clip->scales)};
    return entry->second;
}

void PoseMixer::Snapshot() {
    const auto keep = [](auto& channel, auto value) {
        channel.snapshot = value;
        // Marks what the last write set, so that it can fade out if the coming clips do not key
        // it.
        channel.isFadingOut = channel.wasWritten;
    };
    for (Node& node : nodes) {
        if (!node.object) continue;
        keep(node.position, node.object->LocalPosition());
        keep(node.rotation, node.object->LocalRotation());
        keep(node.scale, node.object->LocalScale());
    }
}

void PoseMixer::Add(const ClipPtr& clip, float time, float weight) {
    const Binding& binding = Bind(clip);
    const auto add = [&](const auto& tracks, const std::vector<int>& indexes, auto field) {
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            if (indexes[i] == kNoNode) continue;
            auto& channel = nodes[static_cast<std::size_t>(indexes[i])].*field;
            const auto sample = Sample(tracks[i], time, *animator);
            // A running average: values 0, 3 and 8 with weights 0.5, 0.25 and 0.25 give 0, then 1,
            // then 2.75. A total weight of zero counts as not keyed in Write.
            channel.value =
                channel.weight == 0 ? sample : Mix(channel.value, sample, weight / (channel.weight + weight));
            channel.weight += weight;
        }
    };
    add(clip->positions, binding.positions, &Node::position);
    add(clip->rotations, binding.rotations, &Node::rotation);
    add(clip->scales, binding.scales, &Node::scale);
}

void PoseMixer::Write(float fade) {
    // A channel that this layer no longer keys fades to whatever lies beneath it.
    const auto write = [fade](GameObject& object, auto& channel, auto get, auto set) {
        channel.wasWritten = std::exchange(channel.weight, 0.0F) > 0;
        // Below 1, a channel at 10 in the snapshot and 20 in the clips gets 12.5 at a fade of
        // 0.25. From 1 on, unkeyed channels are left alone.
        if (fade >= 1) {
            if (channel.wasWritten) (object.*set)(channel.value);
        } else if (channel.wasWritten || channel.isFadingOut) {
            (object.*set)(Mix(channel.snapshot, channel.wasWritten ? channel.value : (object.*get)(), fade));
        }
    };
    for (Node& node : nodes) {
        GameObject* object = node.object.Get();
        // The slot of a destroyed object stays, because bindings hold indexes into nodes.
        if (!object) continue;
        write(*object, node.position, &GameObject::LocalPosition, &GameObject::SetLocalPosition);
        write(*object, node.rotation, &GameObject::LocalRotation, &GameObject::SetLocalRotation);
        write(*object, node.scale, &GameObject::LocalScale, &GameObject::SetLocalScale);
    }
}

}  // namespace brix
