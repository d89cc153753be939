/*
 * Runs the main loop and owns the order in which a frame's work happens. Step moves the clocks
 * first, since physics, scripts and animation read them, then takes input, catches physics up,
 * updates, poses and cleans up. The clocks and counters live in the shared Loop() state. Releases
 * registered through AtEngineEnd are run by the destructor.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/LoopPhases.h"
#include "engine/core/LoopState.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/net/Network.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/CanvasInput.h"

namespace brix {
namespace {

std::vector<void (*)()>& StateReleases() {
    static std::vector<void (*)()> releases;
    return releases;
}

/// Newest first. A destructor may bring a state back, which then goes next.
void ReleaseEngineStates() {
    // The entry is popped before it runs, because the release may append to this same list.
    while (!StateReleases().empty()) {
        const auto release = StateReleases().back();
        StateReleases().pop_back();
        release();
    }
}

void AdvanceClocks(double realSeconds) {
    LoopState& loop = Loop();
    // Only game time is cut to the longest frame; real time advances in full, and `uncut` below is
    // scaled but not cut.
    const double gameSeconds = std::min<double>(realSeconds, Time::kLongestFrame) * loop.scale;
    ++loop.frame;
    loop.realTime += realSeconds;
    loop.gameTime += gameSeconds;
    loop.realDelta = static_cast<float>(realSeconds);
    loop.delta = static_cast<float>(gameSeconds);
    // As long as a frame can hold the moments that batting looks back on.
    constexpr double kFramesKept = 1;
    loop.frameEnds.push_back({loop.realTime, loop.gameTime, loop.frameEnds.back().uncut + realSeconds * loop.scale});
    // Tests the second entry, so one frame end from before the window survives. With ends at 0,
    // 0.4, 0.9 and 1.5 the limit is 0.5: 0 goes and 0.4 stays.
    while (loop.frameEnds.size() > 2 && loop.frameEnds[1].real < loop.realTime - kFramesKept)
        loop.frameEnds.pop_front();
}

void RunPhysicsSteps() {
    LoopState& loop = Loop();
    auto& physics = EngineState<PhysicsWorld>();
    physics.BeginFrame(loop.delta);
    loop.isInPhysicsStep = true;
    // Multiplying a step count avoids the drift of a running sum. With a step of 0.02, one step
    // done and a game time of 0.05, the second step runs (0.04) and the third (0.06) waits for a
    // later frame.
    while (static_cast<double>(loop.physicsSteps + 1) * Time::kPhysicsStep <= loop.gameTime) {
        ++loop.physicsSteps;
        EngineState<Lifecycle>().Run(Lifecycle::Phase::PhysicsStep);
        physics.Step();
        EngineState<Scheduler>().ResumeAfterPhysicsStep();
    }
    loop.isInPhysicsStep = false;
}

}  // namespace

void detail::AtEngineEnd(void (*release)()) {
    StateReleases().push_back(release);
}

Engine::Engine(EngineConfig config) {
    // Comes before anything is stored, so a folder that fails leaves the loop state untouched. The
    // config is moved from last, after its seed is read.
    if (!config.dataFolder.empty()) Files::PrepareFolder(config.dataFolder);
    Loop().random = RandomGenerator(config.seed);
    Loop().config = std::move(config);
}

Engine::~Engine() {
    // Components hear of the quit while the engine's states still exist, and preferences they set
    // then are still saved below.
    EngineState<Lifecycle>().Quit();
    EngineState<Scheduler>().Clear();
    Preferences::Save();
    ReleaseEngineStates();
}

void Engine::Step(double realSeconds) {
    auto& lifecycle = EngineState<Lifecycle>();
    auto& scheduler = EngineState<Scheduler>();

    AdvanceClocks(realSeconds);
    phases::HoldPreferenceSaves();
    if (auto* network = Services::Find<Network>()) Guarded("network", [network] { network->Poll(); });
    phases::TakeInput();
    phases::CompleteSceneOperations();
    phases::CompleteAssetRequests();
    lifecycle.RunStarts();
    RunPhysicsSteps();
    DispatchCanvasInput();
    // Physics callbacks and input handlers may have added components; these start before their
    // first Update.
    lifecycle.RunStarts();
    lifecycle.Run(Lifecycle::Phase::Update);
    scheduler.ResumeDue();
    phases::AdvanceTweens();
    EngineState<AnimationSystem>().Advance(Time::Delta());
    lifecycle.Run(Lifecycle::Phase::LateUpdate);
    scheduler.ResumeAtEndOfFrame();
    lifecycle.DestroyDoomed();
    phases::SavePreferences();
}

void Engine::Minimise() {
    SetFocus(false);
    SetPaused(true);
}

void Engine::Restore() {
    SetPaused(false);
    SetFocus(true);
}

void Engine::SetFocus(bool focused) {
    // std::exchange returns the old value, so repeating the same focus notifies nobody.
    if (std::exchange(hasFocus, focused) != focused) EngineState<Lifecycle>().NotifyFocus(focused);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(isMinimised, paused) != paused) EngineState<Lifecycle>().NotifyPause(paused);
    // A paused application may never get another frame.
    Preferences::Save();
}

}  // namespace brix
