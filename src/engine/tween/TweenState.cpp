/*
 * Moves each playing tween's playhead once per frame and turns its position into eased progress
 * for `apply`. AdvanceTweens calls Advance, which waits out the delay and then goes through Seek
 * and Show. The steps of a sequence are skipped there, because ShowSteps drives them from the
 * sequence's own playhead. Callbacks may kill, restart or add tweens at almost any point, so the
 * code checks its flags again after running them, and dead tweens leave the shared list only in
 * the sweep that ends the frame.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/core/Diagnostics.h"
#include "engine/core/EngineState.h"
#include "engine/core/LoopPhases.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace brix {
namespace {

/// Sums of frame times fall a hair short of round durations.
constexpr float kSlack = 1e-5F;

/// A whole property such as "position" also covers its axes, such as "position.x".
bool Covers(std::string_view property, std::string_view other) {
    // The dot keeps "position" from covering "positions". The size is compared first, so the index
    // stays in range.
    return other.starts_with(property) && (other.size() == property.size() || other[property.size()] == '.');
}

}  // namespace

void phases::AdvanceTweens() {
    auto& all = TweenState::All();
    // By index, and only those made before this frame: a tween's callback may make others.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        TweenState& tween = *all[i];
        const float seconds = tween.usesRealTime ? Time::RealDelta() : Time::Delta();
        if (!tween.IsAlive() || !tween.isPlaying || tween.isInSequence || seconds <= 0) continue;
        try {
            tween.Advance(seconds);
        } catch (...) {
            Diagnostics::ReportCurrentException("tween");
            tween.Kill();
        }
    }
    // A sequence whose target has died still has to pass its death on to its steps, so this runs
    // before anything is erased.
    for (const auto& tween : all) {
        if (!tween->IsAlive()) tween->Kill();
    }
    std::erase_if(all, [](const auto& tween) { return !tween->IsAlive(); });
}

std::vector<std::shared_ptr<TweenState>>& TweenState::All() {
    return EngineState<std::vector<std::shared_ptr<TweenState>>>();
}

float TweenState::Length() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

void TweenState::Advance(float seconds) {
    if (isBackwards) {
        if (hasStarted) Seek(std::max(position - seconds, 0.0F));
        if (position > 0 || !isBackwards) return;
        isPlaying = false;
        if (std::exchange(hasStarted, false)) onRewind();
        return;
    }
    if (!hasStarted) {
        waited += seconds;
        if (waited + kSlack < delay) return;
        // Only the time beyond the delay is played: with a delay of 0.5, going from 0.49 to 0.52
        // plays 0.02 of the 0.03 seconds. The lower bound matters when the slack lets `waited`
        // pass while a hair short.
        seconds = math::Clamp(waited - delay, 0.0F, seconds);
        Start();
    }
    if (position + seconds + kSlack >= Length()) {
        Complete();
    } else {
        Seek(position + seconds);
    }
}

void TweenState::Start() {
    hasStarted = true;
    Claim();
    onStart();
    // Comes after onStart, so the start value includes what that callback changed. It is read
    // once; a restart goes from the same value.
    if (IsAlive() && !std::exchange(hasReadStart, true)) begin();
}

void TweenState::Complete() {
    if (loops < 0) return;
    if (!hasStarted) Start();
    if (isComplete) {
        isPlaying = false;
        return;
    }
    Seek(Length());
    // A callback on the way may have killed or restarted it.
    if (!IsAlive() || !hasStarted) return;
    // Set before the callback, so that a restart from inside it is not overwritten; the check of
    // isComplete below then spares the restarted tween.
    isPlaying = false;
    isComplete = true;
    onComplete();
    if (autoKill && isComplete && !isInSequence) Kill();
}

int TweenState::LoopAt(float time) const {
    const int loop = duration > 0 ? static_cast<int>(time / duration) : 0;
    // With duration 2 and 3 loops, time 5 is in loop 2. Time 6 would give 3 and is held at 2, so
    // the end shows the last loop at progress 1.
    return loops < 0 ? loop : math::Clamp(loop, 0, std::max(loops - 1, 0));
}

void TweenState::Seek(float newPosition) {
    const int oldLoop = LoopAt(position);
    const int loop = LoopAt(newPosition);
    // Finishes the old loop's steps before entering the next, so those near its end are not
    // skipped. Restart then resets them to play again; Yoyo leaves them finished, to be run
    // backwards.
    if (loop > oldLoop && !steps.empty()) {
        Show(oldLoop, 1);
        if (loopType == LoopType::Restart) ResetSteps();
    }
    position = newPosition;
    isComplete = false;
    Show(loop, position >= Length() || duration <= 0 ? 1 : position / duration - static_cast<float>(loop));
    if (IsAlive()) onUpdate();
}

void TweenState::Show(int loop, float progress) {
    if (!IsAlive()) return;
    const bool isReturning = loopType == LoopType::Yoyo && loop % 2 == 1;
    // Mirrored before easing, so the way back retraces the same curve: progress 0.25 of a
    // returning loop shows what 0.75 showed on the way out.
    const float eased = Eased(ease, isReturning ? 1 - progress : progress);
    if (!isDisplaced) apply(eased);
    if (!steps.empty()) ShowSteps(eased * duration);
}

void TweenState::ShowSteps(float time) {
    const bool isForward = time >= std::exchange(stepsTime, time);
    for (std::size_t i = 0; i < steps.size() && IsAlive() && hasStarted; ++i) {
        // A copy, so the step's tween outlives any change a callback makes to `steps`. Going
        // backwards, later steps are undone first.
        const Step step = steps[isForward ? i : steps.size() - 1 - i];
        TweenState& tween = *step.tween;
        const float local = time - step.at;
        if (!tween.IsAlive()) continue;
        if (local + kSlack >= tween.Length()) {
            tween.Complete();
        } else if (local >= 0) {
            if (!tween.hasStarted) tween.Start();
            // Going back into a finished step takes the property back from a later step that had
            // displaced it.
            if (tween.isComplete) tween.Claim();
            tween.Seek(local);
        } else if (tween.hasStarted) {
            tween.Reset();
        }
    }
}

void TweenState::Reset() {
    // Before `begin` has run there is no start value to go back to: the one in Tweens::To still
    // holds the end value, and applying 0 would jump there.
    if (hasReadStart) {
        Claim();
        apply(0);
    }
    ResetSteps();
    waited = 0;
    position = 0;
    hasStarted = false;
    isComplete = false;
}

void TweenState::ResetSteps() {
    stepsTime = 0;
    // Last first, so that where several steps share a property, the earliest one's start value is
    // what remains.
    for (const auto& step : std::views::reverse(steps)) {
        if (step.tween->IsAlive() && step.tween->hasStarted) step.tween->Reset();
    }
}

void TweenState::Claim() {
    if (property.empty()) return;
    for (const auto& other : All()) {
        if (other->target == target && Covers(property, other->property)) other->isDisplaced = true;
    }
    // The loop marks this tween as well, since a property covers itself, so its own flag has to be
    // cleared last.
    isDisplaced = false;
}

void TweenState::Kill() {
    isKilled = true;
    for (const Step& step : steps) step.tween->Kill();
}

}  // namespace brix
