/*
 * Drives the bar with coroutines that share one gate, canWait. SetValue waits until the gate is
 * free, takes it and starts a tween; OnStepComplete opens it again after a random hold, or at once
 * when the bar is full, and then raises the done event. Awaiting SetValue therefore covers only
 * the start of a move, which is why Finish waits for the gate as well.
 */
#include "game/frame/loading/LoadingPercentage.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/math/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

constexpr float kStep = 0.15F;
constexpr float kSmallStep = 0.1F;
constexpr float kStepSeconds = 0.5F;
/// Ordinary steps stop here: a bar that filled by itself would announce the end before there was anything to load.
constexpr float kAlmostFull = 0.99F;
constexpr float kShortestHold = 0.1F;
constexpr float kLongestHold = 1;

/// The finish takes one stage for each such span that is left, with a pause before the later ones.
constexpr float kStageSpan = 0.3F;
constexpr float kShortPause = 0.3F;
constexpr float kPause = 0.4F;
constexpr float kLongPause = 0.5F;

}  // namespace

void LoadingPercentage::OnEnable() {
    // A tween or hold left from before the component was disabled must not act on the fresh bar.
    ReleaseGate();
    doNeedtOcomplete = loadCompleted = false;
    slider->SetValue(0);
    UpdatePercentageText();
    Listen(this, EventID::EVENT_TRIGGER_LOADING_PERCENTAGE, &LoadingPercentage::OnLoadingPercentageRecived);
    SetValue(kSmallStep, kStepSeconds, kAlmostFull);
}

void LoadingPercentage::OnUpdate() {
    if (canWait && !loadCompleted) UpdatePercentageText();
}

void LoadingPercentage::OnLoadingPercentageRecived(const Payload& finish) {
    // Once the finish has been asked for, later messages are ignored.
    if (IsFull() || doNeedtOcomplete) return;
    doNeedtOcomplete = finish.Get<bool>();
    if (doNeedtOcomplete) {
        Finish();
    } else {
        SetValue(slider->Value() + kStep, kStepSeconds, kAlmostFull);
    }
}

Task LoadingPercentage::Finish() {
    ReleaseGate();
    const auto gateIsFree = [this] { return !canWait; };
    const float start = slider->Value();
    const float remaining = 1 - start;
    // Keeps the pace of ordinary steps: from 0.25, the 0.75 that is left takes 2.5 seconds and
    // makes two stages.
    const float duration = remaining / kStep * kStepSeconds;
    const int stages = static_cast<int>(remaining / kStageSpan);

    if (stages >= 3) {
        co_await SetValue(start + remaining / 3, duration / 3);
        co_await WaitUntil(gateIsFree);
        co_await Seconds(kPause);
        // From an empty bar the stops are about 0.33 and 0.83, and then 1.
        co_await SetValue(start + remaining / 3 + remaining / 2, duration / 2);
        co_await WaitUntil(gateIsFree);
        co_await Seconds(kLongPause);
    } else if (stages == 2) {
        co_await WaitUntil(gateIsFree);
        co_await Seconds(kPause);
        co_await SetValue(start + kSmallStep, duration / 2);
        co_await WaitUntil(gateIsFree);
        co_await Seconds(kShortPause);
    }
    SetValue(1, duration);
}

Task LoadingPercentage::SetValue(float value, float duration, float limit) {
    if (!IsAlive() || IsFull()) co_return;
    co_await WaitUntil([this] { return !canWait; });
    // Checked again because the bar may have been filled or destroyed during the wait.
    if (!IsAlive() || loadCompleted || IsFull()) co_return;
    canWait = true;
    const float current = slider->Value();
    // Two steps asked for at 0.1 both aim at 0.25; the second finds the bar there already and goes
    // on to 0.35. The limit caps the target, but one below the current value doesn't pull the bar
    // back.
    const float target = std::min(current >= value ? current + kSmallStep : value, std::max(limit, current));
    Tweens::SliderValue(*slider, target, duration).OnComplete({this, &LoadingPercentage::OnStepComplete});
}

void LoadingPercentage::OnStepComplete() {
    UpdatePercentageText();
    if (!IsFull()) {
        hold = CallAfter(Random::Range(kShortestHold, kLongestHold), {this, [this] { canWait = false; }});
        return;
    }
    canWait = false;
    // Set before the event, whose handlers run at once and may enable the bar again.
    loadCompleted = true;
    HalvEventHandler::TriggerEvent(EventID::EVENT_TRIGGER_LOADING_DONE);
}

/// Ends the step that has the gate, with its hold, which would otherwise open the gate under the next step.
void LoadingPercentage::ReleaseGate() {
    Tweens::Kill(*slider);
    hold.Stop();
    canWait = false;
}

void LoadingPercentage::UpdatePercentageText() {
    percentage->text = std::to_string(GetPercentage(slider->Value())) + supportedString;
}

bool LoadingPercentage::IsFull() const {
    return slider->Value() >= 1;
}

}  // namespace brix
