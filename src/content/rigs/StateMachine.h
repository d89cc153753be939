#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace brix::Rigs {

/// Writes a one-layer controller whose states are entered by triggers, from wherever it is. It starts in the first.
class StateMachine {
public:
    using Triggers = std::initializer_list<std::string>;

    StateMachine& Add(AnimatorState state, Triggers triggers, float fade) {
        for (const std::string& trigger : triggers) {
            layer.anyState.push_back({.to = state.name, .trigger = trigger, .fade = fade});
        }
        layer.states.push_back(std::move(state));
        return *this;
    }

    StateMachine& Add(std::string name, ClipPtr clip, Triggers triggers, float fade) {
        return Add({.name = std::move(name), .clip = std::move(clip)}, triggers, fade);
    }

    /// The state added last gives way to `next` after playing through that many times.
    StateMachine& Then(std::string next, float plays = 1) {
        layer.states.back().transitions.push_back({.to = std::move(next), .exitTime = plays, .fade = kSettleSeconds});
        return *this;
    }

    /// The state added last is also entered while an integer parameter has that value.
    StateMachine& When(std::string parameter, int equals) {
        layer.anyState.push_back({.to = layer.states.back().name,
                                  .parameter = std::move(parameter),
                                  .equals = equals,
                                  .fade = kSettleSeconds});
        return *this;
    }

    ControllerPtr Build() const { return std::make_shared<AnimatorController>(AnimatorController{{layer}}); }

private:
    static constexpr float kSettleSeconds = 0.3F;

    AnimatorLayer layer;
};

}  // namespace brix::Rigs
