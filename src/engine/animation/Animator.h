#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/scene/Component.h"

namespace brix {

/// Poses the objects below it by an AnimatorController. Hiding its object resets states and parameters.
///
/// Clip events reach Component::OnAnimationEvent exactly once, however far a frame skips. Once all animators have
/// posed, Component::OnAnimatorIK may set goals on `ik`, which hold for that frame.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    float speed = 1;
    InverseKinematics ik;

    /// Starts afresh in the first states, without overrides.
    void SetController(ControllerPtr controller);
    const ControllerPtr& Controller() const;
    /// Plays `clip` wherever the controller has a clip named `slot`; null restores that one.
    void OverrideClip(std::string_view slot, ClipPtr clip);

    /// Latches until a transition consumes it (all layers see it in that frame) or it is reset. Names that the
    /// controller does not use are ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    std::vector<std::string> TriggerNames() const;
    void SetFloat(std::string_view name, float value);
    /// Moves towards `value`, most of the way within `dampTime`.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }

    /// Cuts to "State" or "Layer.State"; an unknown name is ignored.
    void Play(std::string_view state, float normalizedTime = 0);
    bool IsInState(std::string_view state, int layer = 0) const;
    /// How many times the current state has played through.
    float NormalizedTime(int layer = 0) const;
    /// Where the current state puts this object at `normalizedTime` of it, as its clips are weighed now: its place
    /// between two frames, which a clip may move along a curve. None if the state's clips do not move this object, or
    /// while it fades in.
    std::optional<Vector3> LocalPositionAt(float normalizedTime, int layer = 0) const;

private:
    friend class AnimationSystem;
    struct Playback;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float deltaTime);

    std::unique_ptr<Playback> playback;
};

}  // namespace brix
