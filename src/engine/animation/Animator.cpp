/*
 * Plays an AnimatorController as one playback per layer. Each frame Advance undoes the last
 * kinematics, takes transitions, then has each layer weigh its state's clips, move its time on and
 * write the mixed pose. Clip events are gathered meanwhile and sent once all layers are done.
 * Layers point into the controller, which Playback keeps alive, and triggers, parameters and
 * overrides are shared by all of them.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PoseMixer.h"
#include "engine/core/EngineState.h"
#include "engine/scene/Lifecycle.h"

namespace brix {
namespace {

// Also drops the negative weights that BlendWeight gives for points well off to the other side.
constexpr float kNegligibleWeight = 1e-3F;

/// Gradient-band interpolation: 1 on the point itself, falling to 0 at each of the others.
float BlendWeight(const std::vector<BlendPoint>& points, const BlendPoint& point, Vector2 at) {
    // With points at 0 and 1 on a line and `at` at 0.25, the first gets 1 - 0.25 = 0.75 and the
    // second 1 - 0.75 = 0.25.
    float weight = 1;
    for (const BlendPoint& other : points) {
        const Vector2 band = other.at - point.at;
        // Skips the point itself and any other in the same place, whose band of length 0 would
        // divide by zero.
        if (band != Vector2{}) weight = std::min(weight, 1 - Dot(at - point.at, band) / band.LengthSquared());
    }
    return weight;
}

struct WeightedClip {
    // Points into the controller's state or into the overrides, so it holds only while neither
    // changes.
    const ClipPtr* clip;
    float weight;
};

/// Where one layer stands. Time is counted in lengths of the current state.
struct LayerPlayback {
    const AnimatorLayer* layer;
    PoseMixer mixer;
    const AnimatorState* state = nullptr;
    float time = 0;
    /// Events up to and including this time have fired.
    float firedUntil = -1;
    float fadeLength = 0;
    float fadeElapsed = 0;

    const AnimatorState* Find(std::string_view name) const {
        for (const AnimatorState& candidate : layer->states) {
            if (candidate.name == name) return &candidate;
        }
        return nullptr;
    }

    void Enter(const AnimatorState* next, float fade, float startTime = 0) {
        // Find gives null for an unknown name, which leaves the layer where it was.
        if (!next) return;
        // The fade blends away from this pose, so it is kept before the new state writes anything.
        if (fade > 0) mixer.Snapshot();
        state = next;
        time = startTime;
        // Just below the start, so that an event exactly at the start still fires.
        firedUntil = std::nextafter(startTime, -1.0F);
        fadeLength = fade;
        fadeElapsed = 0;
    }

    void CollectEvents(const AnimationClip& clip, std::vector<std::string>& fired) {
        if (clip.events.empty() || clip.length <= 0) return;
        const int lastLoop = clip.loop ? static_cast<int>(time) : 0;
        // Visits each loop touched since the last call. For a looping clip of 2 s with an event at
        // 0.5 s, going from 0.9 to 2.3 tests 0.25, 1.25 and 2.25 and fires the last two.
        for (int loop = clip.loop ? static_cast<int>(firedUntil) : 0; loop <= lastLoop; ++loop) {
            for (const AnimationEvent& event : clip.events) {
                const float at = static_cast<float>(loop) + event.time / clip.length;
                if (at > firedUntil && at <= time) fired.push_back(event.name);
            }
        }
    }
};

}  // namespace

struct Animator::Playback {
    // Keeps the controller and the overrides, and clears everything else.
    void Restart(const Animator& animator) {
        layers.clear();
        triggers.clear();
        parameters.clear();
        if (!controller) return;
        for (const AnimatorLayer& layer : controller->layers) {
            // Skipping empty layers means that `state` is set in every layer kept. Layer indices
            // count only those kept.
            if (layer.states.empty()) continue;
            layers.push_back({&layer, PoseMixer(animator, layer.mask)});
            layers.back().Enter(&layer.states.front(), 0);
        }
    }

    float Parameter(std::string_view name) const {
        const auto found = parameters.find(name);
        // A parameter that was not set reads as 0, so a transition that wants 0 is open from the
        // start.
        return found == parameters.end() ? 0 : found->second;
    }

    /// Takes the first open transition that needs `trigger`, or none if that is empty.
    bool TryTransition(LayerPlayback& layer, std::string_view trigger) const {
        // Transitions from any state go before the state's own.
        for (const auto* transitions : {&layer.layer->anyState, &layer.state->transitions}) {
            for (const AnimatorTransition& way : *transitions) {
                if (way.trigger != trigger || (way.exitTime && layer.time < *way.exitTime)) continue;
                if (!way.parameter.empty() && Parameter(way.parameter) != static_cast<float>(way.equals)) continue;
                // Without this, an untriggered transition from any state would enter its own
                // target again each frame. A trigger may still restart the current state.
                if (trigger.empty() && transitions == &layer.layer->anyState && way.to == layer.state->name) continue;
                layer.Enter(layer.Find(way.to), way.fade);
                return true;
            }
        }
        return false;
    }

    /// Triggers act in the order in which they were set, so the last one set decides where a frame ends up.
    void TakeTransitions() {
        std::erase_if(triggers, [this](const std::string& trigger) {
            bool isConsumed = false;
            // `|=` does not short-circuit, so every layer gets to see the trigger even after one
            // has taken it.
            for (LayerPlayback& layer : layers) isConsumed |= TryTransition(layer, trigger);
            return isConsumed;
        });
        for (LayerPlayback& layer : layers) TryTransition(layer, {});
    }

    void WeighClips(const AnimatorState& state, std::vector<WeightedClip>& weighed) const {
        const auto add = [&](const ClipPtr& clip, float weight) {
            if (!clip || weight < kNegligibleWeight) return;
            // Looked up on each weighing, so a new override shows at once and the state keeps its
            // time.
            const auto found = overrides.find(clip->name);
            weighed.push_back({found == overrides.end() ? &clip : &found->second, weight});
        };
        weighed.clear();
        add(state.clip, 1);
        if (state.blend.empty()) return;
        const Vector2 at{Parameter(state.blendX), Parameter(state.blendY)};
        for (const BlendPoint& point : state.blend) add(point.clip, BlendWeight(state.blend, point, at));
    }

    /// A pose, or a state without a clip, counts as one second.
    float WeightedLength() const {
        float length = 0;
        float weight = 0;
        for (const WeightedClip& part : clips) {
            length += (*part.clip)->length * part.weight;
            weight += part.weight;
        }
        // Clips of 1 s at 0.75 and 0.6 s at 0.25 give 0.9 s. Sharing one length keeps blended
        // clips in step.
        return length > 0 ? length / weight : 1;
    }

    void Play(LayerPlayback& layer, float seconds, std::vector<std::string>& fired) {
        // Must come first: WeightedLength reads the list that this fills.
        WeighClips(*layer.state, clips);
        layer.time += seconds * layer.state->speed / WeightedLength();
        // Fades run in seconds scaled by the animator's speed, but not by the state's.
        layer.fadeElapsed += seconds;

        const WeightedClip* heaviest = nullptr;
        for (const WeightedClip& part : clips) {
            const AnimationClip& clip = **part.clip;
            // A looping clip wraps round; any other holds its last pose once time passes 1.
            const float share = clip.loop ? math::Repeat(layer.time, 1) : math::Clamp01(layer.time);
            layer.mixer.Add(*part.clip, share * clip.length, part.weight);
            if (!heaviest || part.weight > heaviest->weight) heaviest = &part;
        }
        layer.mixer.Write(layer.fadeLength > 0 ? math::SmoothStep(layer.fadeElapsed / layer.fadeLength) : 1);
        // Only the heaviest clip of a blend fires, so two similar clips do not both report the
        // same step. On a tie the first one counts.
        if (heaviest) layer.CollectEvents(**heaviest->clip, fired);
        // Moves on even if nothing could fire, so that a clip that becomes heaviest later does not
        // send events already passed.
        layer.firedUntil = layer.time;
    }

    std::optional<Vector3> OwnPositionAt(const Animator& animator, const LayerPlayback& layer, float time) const {
        const std::vector<std::string>& mask = layer.layer->mask;
        // During a fade the old pose still has a part in the position, and a mask without the
        // empty name leaves this object out.
        if (layer.fadeElapsed < layer.fadeLength || (!mask.empty() && std::ranges::find(mask, "") == mask.end()))
            return std::nullopt;
        // A list of its own, since `clips` is scratch space for Play.
        std::vector<WeightedClip> weighed;
        WeighClips(*layer.state, weighed);
        Vector3 sum;
        float weight = 0;
        for (const WeightedClip& part : weighed) {
            const AnimationClip& clip = **part.clip;
            const float share = clip.loop ? math::Repeat(time, 1) : math::Clamp01(time);
            for (const AnimationTrack<Vector3>& track : clip.positions) {
                if (!track.node.empty() || (!track.function && track.values.empty())) continue;
                sum += PoseMixer::PositionAt(track, share * clip.length, animator) * part.weight;
                weight += part.weight;
            }
        }
        // Kept weights are above zero, so a sum of 0 means that no clip moves this object.
        if (weight == 0) return std::nullopt;
        return sum / weight;
    }

    const LayerPlayback* Layer(int index) const {
        return index >= 0 && index < static_cast<int>(layers.size()) ? &layers[static_cast<std::size_t>(index)]
                                                                     : nullptr;
    }

    ControllerPtr controller;
    std::vector<std::string> triggerNames;
    std::vector<LayerPlayback> layers;
    // In the order set, each name at most once.
    std::vector<std::string> triggers;
    std::map<std::string, float, std::less<>> parameters;
    // Keyed by the name of the controller's clip that is replaced.
    std::map<std::string, ClipPtr, std::less<>> overrides;
    std::vector<WeightedClip> clips;
};

Animator::Animator() : playback(std::make_unique<Playback>()) {}
// Defined here because unique_ptr needs the complete Playback to delete it.
Animator::~Animator() = default;

void Animator::SetController(ControllerPtr controller) {
    *playback = {std::move(controller)};
    // The playback was just replaced whole, which is what drops the old overrides; this builds the
    // new layers.
    playback->Restart(*this);

    auto& names = playback->triggerNames;
    const auto collect = [&names](const std::vector<AnimatorTransition>& transitions) {
        for (const AnimatorTransition& way : transitions) {
            if (!way.trigger.empty() && std::count(names.begin(), names.end(), way.trigger) == 0) {
                names.push_back(way.trigger);
            }
        }
    };
    for (const LayerPlayback& layer : playback->layers) {
        collect(layer.layer->anyState);
        for (const AnimatorState& state : layer.layer->states) collect(state.transitions);
    }
}

const ControllerPtr& Animator::Controller() const {
    return playback->controller;
}

void Animator::OverrideClip(std::string_view slot, ClipPtr clip) {
    if (clip) {
        playback->overrides[std::string(slot)] = std::move(clip);
    } else {
        playback->overrides.erase(std::string(slot));
    }
}

void Animator::SetTrigger(std::string_view name) {
    const auto& known = playback->triggerNames;
    // No transition could consume an unknown name, so it would stay latched.
    if (std::find(known.begin(), known.end(), name) == known.end()) return;
    // Setting a trigger again moves it to the end of the order instead of listing it twice.
    ResetTrigger(name);
    playback->triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(playback->triggers, name);
}
std::vector<std::string> Animator::TriggerNames() const {
    return playback->triggerNames;
}

void Animator::SetFloat(std::string_view name, float value) {
    playback->parameters[std::string(name)] = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    // With dampTime 0.1 and frames of 0.02, each call covers a sixth of what remains: from 0
    // towards 1 it gives 0.167, then 0.306.
    SetFloat(name, dampTime > 0 ? math::Lerp(GetFloat(name), value, deltaTime / (dampTime + deltaTime)) : value);
}

float Animator::GetFloat(std::string_view name) const {
    return playback->Parameter(name);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    for (LayerPlayback& layer : playback->layers) {
        const std::string prefix = layer.layer->name + ".";
        // "Arms.Wave" is searched as "Wave" in the layer Arms and in full elsewhere. A bare name
        // cuts every layer that has such a state.
        layer.Enter(layer.Find(state.starts_with(prefix) ? state.substr(prefix.size()) : state), 0, normalizedTime);
    }
}

bool Animator::IsInState(std::string_view state, int layer) const {
    return playback->Layer(layer) && playback->Layer(layer)->state->name == state;
}

float Animator::NormalizedTime(int layer) const {
    return playback->Layer(layer) ? playback->Layer(layer)->time : 0;
}

std::optional<Vector3> Animator::LocalPositionAt(float normalizedTime, int layer) const {
    const LayerPlayback* playing = playback->Layer(layer);
    return playing ? playback->OwnPositionAt(*this, *playing, normalizedTime) : std::nullopt;
}

void Animator::OnEnable() {
    EngineState<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    EngineState<AnimationSystem>().Remove(*this);
    // Switching off only the component keeps the states, so it resumes where it stood; hiding the
    // object starts over.
    if (!gameObject->IsActiveInHierarchy()) playback->Restart(*this);
}

void Animator::Advance(float deltaTime) {
    // A clip writes only what it keys, so solved values must come off before the new pose is
    // written.
    ik.Undo();
    playback->TakeTransitions();
    // Events wait until the layers are done, because a handler may hide the object or set a
    // controller, and both rebuild the layers.
    std::vector<std::string> fired;
    for (LayerPlayback& layer : playback->layers) playback->Play(layer, deltaTime * speed, fired);
    for (const std::string& event : fired) {
        // Checked for each event: once a handler disables the animator, the rest are dropped.
        if (IsActiveAndEnabled()) Lifecycle::AnimationEvent(*gameObject, event);
    }
}

}  // namespace brix
