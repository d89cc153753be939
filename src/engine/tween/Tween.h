#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/tween/Ease.h"

namespace brix {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a change over time. A tween plays from the moment it is made, reads its start value when its delay is
/// over, and dies with its target. Of two on one property the one that began later writes; the other still completes.
/// Every operation is harmless on an empty handle or a dead tween.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// The default is OutQuad; for a sequence, Linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTag(std::string tag) const;
    /// Switch it off for a tween that is to be restarted or played backwards after it has completed.
    Tween SetAutoKill(bool autoKill) const;
    /// Runs on at time scale 0.
    Tween UseRealTime() const;

    /// When the delay is over, on the first play and after each restart.
    Tween OnStart(Action<> action) const;
    Tween OnUpdate(Action<> action) const;
    Tween OnComplete(Action<> action) const;
    /// When playing backwards reaches the start.
    Tween OnRewind(Action<> action) const;

    Tween Pause() const;
    /// Goes on in the current direction.
    void Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;
    /// Jumps to the start and pauses, without any callback.
    void Rewind() const;
    /// Jumps to the end and runs the completion callback.
    void Complete() const;
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsAlive(); }

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> state;
};

/// Tweens and callbacks on one timeline, which is itself a tween of `owner`.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> action) const;
};

namespace Tweens {

/// The general tween: `begin` runs once, to read the start value, and `apply` gets the eased progress. Tweens with an
/// empty `property` never displace each other.
Tween Custom(const Object& target, std::string_view property, float duration, Action<> begin, Action<float> apply);

/// Moves any value that can be added and scaled from `get()` to `end`. Both functions run only while `target` lives.
template <class T, class Get, class Set>
Tween To(const Object& target, std::string_view property, Get get, Set set, T end, float duration) {
    auto start = std::make_shared<T>(end);
    return Custom(target, property, duration, Unowned([start, get] { *start = get(); }),
                  Unowned([start, set, end](float t) { set(t == 1 ? end : *start + (end - *start) * t); }));
}

/// Reports a number going from `from` to `to`, as for a count-up.
Tween Value(const Object& owner, float from, float to, float duration, Action<float> set);

void Kill(const Object& target);
bool IsTweening(const Object& target);
void KillTagged(std::string_view tag);
void PauseTagged(std::string_view tag);
void PlayTagged(std::string_view tag);

}  // namespace Tweens

}  // namespace brix
