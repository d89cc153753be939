/*
 * Plays the first career level up to a set match frame, then benchmarks parts of the drawing on
 * the scene as it stands there. The benchmarks are registered beforehand but run inside the `draw`
 * callback, so the game waits while they repeat.
 */
#include <benchmark/benchmark.h>

#include "Career.h"
#include "Driver.h"
#include "Scenarios.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/DrawList.h"
#include "platform/window/GameView.h"

namespace brix::bench {
namespace {

/// Past the opening flight and the objectives.
constexpr int kMatchFramesBefore = 600;

void Register(const char* name, std::function<void()> work) {
    const auto repeat = [work = std::move(work)](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    benchmark::RegisterBenchmark(name, repeat)->Unit(benchmark::kMicrosecond);
}

}  // namespace

void PartsOfAFrame() {
    Driver::skipsDrawing = true;
    Career career;
    platform::GameView& view = career.Game().View();
    Register("  Canvas draw list", [] { benchmark::DoNotOptimize(BuildDrawList()); });
    Register("  Culling and skinning", [] { benchmark::DoNotOptimize(RenderQueue(*Camera::Main(), 16.0F / 9)); });
    Register("  All of drawing but the driver's draws", [&view] { view.Present(); });

    int matchFrames = 0;
    career.draw = [&matchFrames] {
        // The count rises only while a match shows, and `==` rather than `>=` makes the benchmarks
        // run once.
        if (IsMatchShowing() && ++matchFrames == kMatchFramesBefore) benchmark::RunSpecifiedBenchmarks();
    };
    career.PlayThrough(1);
}

}  // namespace brix::bench
