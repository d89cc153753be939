#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace brix {

/// The playhead and settings behind a Tween handle. Private to the engine.
struct TweenState {
    struct Step {
        float at = 0;
        std::shared_ptr<TweenState> tween;
    };

    /// Every tween that is alive, oldest first.
    static std::vector<std::shared_ptr<TweenState>>& All();

    bool IsAlive() const { return !isKilled && target.IsAlive(); }
    /// Of all loops together.
    float Length() const;
    void Advance(float seconds);
    void Complete();
    /// Puts the playhead and the property back to the start, without callbacks.
    void Reset();
    /// Takes the property over from other tweens.
    void Claim();
    void Kill();

    ObjectId target;
    std::string property;
    std::string tag;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;
    bool usesRealTime = false;
    Action<> begin;
    Action<float> apply;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onComplete;
    Action<> onRewind;

    std::vector<Step> steps;
    float lastAppendedAt = 0;
    bool isInSequence = false;

    bool isPlaying = true;
    bool isBackwards = false;

private:
    void Start();
    void Seek(float newPosition);
    int LoopAt(float time) const;
    void Show(int loop, float progress);
    void ShowSteps(float time);
    void ResetSteps();

    float waited = 0;
    float position = 0;
    float stepsTime = 0;
    bool hasReadStart = false;
    bool hasStarted = false;
    bool isComplete = false;
    bool isDisplaced = false;
    bool isKilled = false;
};

}  // namespace brix
