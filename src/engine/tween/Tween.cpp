/*
 * Implements the Tween and Sequence handles and the calls that reach tweens by target or tag. A
 * handle holds only a weak pointer to its TweenState, and the shared list in TweenState::All()
 * keeps the state alive. Handle methods go through Living, so on a tween that has ended they do
 * nothing. A Sequence is itself a tween whose steps are other tweens, each placed at a start time
 * in seconds.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/tween/TweenState.h"

namespace brix {
namespace {

std::shared_ptr<TweenState> Living(const std::weak_ptr<TweenState>& state) {
    auto tween = state.lock();
    return tween && tween->IsAlive() ? tween : nullptr;
}

// Adds the state to the shared list before returning it; without that it would vanish with the
// last local pointer, since handles do not own it.
std::shared_ptr<TweenState> MakeState(const Object& target) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target.Id();
    TweenState::All().push_back(tween);
    return tween;
}

template <class T>
Tween Set(const std::weak_ptr<TweenState>& state, T TweenState::*field, T value) {
    // The handle comes back even when the tween is gone, so a chain of setters can go on without
    // checks.
    if (const auto tween = Living(state)) (*tween).*field = std::move(value);
    return Tween(state);
}

// Unlike Play, which only sets isPlaying, this also claims the property again.
void PlayInDirection(const std::weak_ptr<TweenState>& state, bool backwards) {
    const auto tween = Living(state);
    if (!tween) return;
    tween->isBackwards = backwards;
    tween->isPlaying = true;
    tween->Claim();
}

// Loops over the shared list itself, so `action` must not make tweens, which would append to that
// list.
template <class F>
void ForEachTagged(std::string_view tag, F action) {
    for (const auto& tween : TweenState::All()) {
        if (tween->tag == tag) action(Tween(tween));
    }
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Set(state, &TweenState::ease, ease);
}
Tween Tween::SetDelay(float seconds) const {
    return Set(state, &TweenState::delay, seconds);
}
Tween Tween::SetTag(std::string tag) const {
    return Set(state, &TweenState::tag, std::move(tag));
}
Tween Tween::SetAutoKill(bool autoKill) const {
    return Set(state, &TweenState::autoKill, autoKill);
}
Tween Tween::UseRealTime() const {
    return Set(state, &TweenState::usesRealTime, true);
}

Tween Tween::SetLoops(int count, LoopType type) const {
    Set(state, &TweenState::loopType, type);
    return Set(state, &TweenState::loops, count);
}

Tween Tween::OnStart(Action<> action) const {
    return Set(state, &TweenState::onStart, std::move(action));
}
Tween Tween::OnUpdate(Action<> action) const {
    return Set(state, &TweenState::onUpdate, std::move(action));
}
Tween Tween::OnComplete(Action<> action) const {
    return Set(state, &TweenState::onComplete, std::move(action));
}
Tween Tween::OnRewind(Action<> action) const {
    return Set(state, &TweenState::onRewind, std::move(action));
}

Tween Tween::Pause() const {
    return Set(state, &TweenState::isPlaying, false);
}
void Tween::Play() const {
    Set(state, &TweenState::isPlaying, true);
}
void Tween::PlayForward() const {
    PlayInDirection(state, false);
}
void Tween::PlayBackwards() const {
    PlayInDirection(state, true);
}

// Rewind also clears isBackwards, so a tween that was running backwards starts again forwards.
void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Rewind() const {
    const auto tween = Living(state);
    if (!tween) return;
    tween->isPlaying = false;
    tween->isBackwards = false;
    tween->Reset();
}

void Tween::Complete() const {
    if (const auto tween = Living(state)) tween->Complete();
}

void Tween::Kill() const {
    if (const auto tween = Living(state)) tween->Kill();
}

bool Tween::IsAlive() const {
    return Living(state) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto tween = Living(state);
    return tween && tween->isPlaying;
}

// The sequence itself runs evenly and leaves the easing to its steps.
Sequence::Sequence(const Object& owner) : Tween(MakeState(owner)) {
    SetEase(Ease::Linear);
}

// Moves the joining point to the present end. After appending a tween of 1 second and joining one
// of 3, both start at 0 and the next one appended starts at 3.
Sequence Sequence::Append(const Tween& tween) const {
    if (const auto sequence = Living(state)) sequence->lastAppendedAt = sequence->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = Living(state);
    return sequence ? Insert(sequence->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    const auto sequence = Living(state);
    const auto step = Living(tween.state);
    if (!sequence || !step) return *this;
    // An endless step would make the sequence endless too.
    step->loops = std::max(step->loops, 1);
    step->isInSequence = true;
    // The step's delay becomes part of its start time: inserted at 2 with a delay of 0.5 and a
    // length of 1, it starts at 2.5 and the sequence lasts at least 3.5. Delay and loops are read
    // here, so set them on the step before inserting it.
    sequence->steps.push_back({at + step->delay, step});
    sequence->duration = std::max(sequence->duration, at + step->delay + step->Length());
    return *this;
}

// With a duration of 2, an interval of 0.5 puts the end at 2.5 but the joining point at 2: a Join
// then runs alongside the pause, and an Append follows it.
Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = Living(state)) {
        sequence->lastAppendedAt = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action<> action) const {
    const auto sequence = Living(state);
    if (!sequence) return *this;
    // Made without MakeState, so it is not in the shared list and calls by tag or target do not
    // find it. This pointer keeps it alive until Append has handed it to the sequence.
    const auto instant = std::make_shared<TweenState>();
    instant->target = sequence->target;
    instant->onComplete = std::move(action);
    return Append(Tween(instant));
}

namespace Tweens {

Tween Custom(const Object& target, std::string_view property, float duration, Action<> begin, Action<float> apply) {
    const auto tween = MakeState(target);
    tween->property = property;
    // A negative duration counts as zero.
    tween->duration = std::max(duration, 0.0F);
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    return Tween(tween);
}

// Needs no begin callback, since the start value is given. The exact `to` is passed at t = 1 to
// avoid rounding.
Tween Value(const Object& owner, float from, float to, float duration, Action<float> set) {
    return Custom(owner, {}, duration, nullptr, Unowned([from, to, set = std::move(set)](float t) {
                      set(t == 1 ? to : math::LerpUnclamped(from, to, t));
                  }));
}

// Matches by Id, and reaches sequences owned by the target as well as its single tweens.
void Kill(const Object& target) {
    for (const auto& tween : TweenState::All()) {
        if (tween->target == target.Id()) tween->Kill();
    }
}

// A paused tween does not count. The IsAlive test is needed because the list can still hold tweens
// that have ended.
bool IsTweening(const Object& target) {
    return std::any_of(TweenState::All().begin(), TweenState::All().end(), [&target](const auto& tween) {
        return tween->target == target.Id() && tween->IsAlive() && tween->isPlaying;
    });
}

void KillTagged(std::string_view tag) {
    ForEachTagged(tag, [](const Tween& tween) { tween.Kill(); });
}
void PauseTagged(std::string_view tag) {
    ForEachTagged(tag, [](const Tween& tween) { tween.Pause(); });
}
void PlayTagged(std::string_view tag) {
    ForEachTagged(tag, [](const Tween& tween) { tween.Play(); });
}

}  // namespace Tweens

}  // namespace brix
