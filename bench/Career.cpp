#include "Career.h"

#include <fmt/core.h>
#include <algorithm>
#include <stdexcept>

#include "Driver.h"
#include "Measure.h"
#include "engine/scene/GameObject.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/SceneNames.h"
#include "playtest/Observations.h"

namespace brix::bench {
namespace {

PlaytestOptions InFolder(PlaytestOptions options, const ScratchFolder& folder) {
    options.dataDir = folder.path;
    return options;
}

bool IsLoading() {
    const Ref<LoadingScreenUi> cover = LoadingScreenUi::Instance;
    const auto isShown = [](Ref<GameObject> picture) { return picture->IsActiveInHierarchy(); };
    return !cover || std::ranges::any_of(cover->loadingBgs, isShown);
}

/// The running totals, of which a frame is the difference.
Frame Totals() {
    const double now = Now();
    return {.total = now,
            .own = now - Driver::time,
            .ownOnProcessor = ThreadTime() - Driver::threadTime,
            .drawCalls = Driver::drawCalls};
}

}  // namespace

Career::Career(PlaytestOptions options) : playtest(InFolder(std::move(options), folder)) {
    playtest.frameBegan.Add(this, &Career::Begin);
    playtest.frameEnded.Add(this, &Career::End);
}

void Career::PlayThrough(int level) {
    const std::string answer = playtest.Run(fmt::format("career {}", level));
    if (playtest.HasFailed()) throw std::runtime_error("the game failed: " + answer);
}

std::vector<Frame> Career::Record(int level) {
    isRecording = true;
    PlayThrough(level);
    isRecording = false;
    return std::exchange(frames, {});
}

void Career::Begin() {
    if (isRecording) start = Totals();
}

void Career::End() {
    // Nothing here reads the events, and a held shot stick reports its speed every physics step: kept for a whole
    // level, the log would be measured as the game's memory.
    playtest.Events().Forget();
    if (draw) draw();
    if (!isRecording) return;
    const Frame end = Totals();
    // While the first frame after a loading screen is made, the player still sees that screen.
    const bool isLoading = std::exchange(wasLoading, IsLoading()) || wasLoading;
    frames.push_back({.total = end.total - start.total,
                      .own = end.own - start.own,
                      .ownOnProcessor = end.ownOnProcessor - start.ownOnProcessor,
                      .drawCalls = end.drawCalls - start.drawCalls,
                      .isMatch = IsMatchShowing(),
                      .isLoading = isLoading,
                      .began = start.total,
                      .elapsed = playtest.Elapsed(),
                      .place = observe::SceneName() + " " + observe::ScreenName()});
}

bool IsMatchShowing() {
    return observe::SceneName() == kCricketSimScene && !IsLoading();
}

std::vector<Frame> MatchFrames(std::vector<Frame> frames) {
    std::erase_if(frames, [](const Frame& frame) { return !frame.isMatch; });
    return frames;
}

}  // namespace brix::bench
