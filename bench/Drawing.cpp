/*
 * Measures drawing in three ways while the expert plays the career: the game's own work with the
 * driver's draws dropped, whole frames by a software renderer, and the spacing of frames in a real
 * window. In the first two, `Career` calls the `draw` callback at the end of a step, and
 * presenting the view there leads into the wrapped driver calls. `Driver::skipsDrawing` is shared
 * by the whole process and is not reset afterwards, so a scenario that followed in the same
 * process would inherit it.
 */
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <algorithm>
#include <ranges>

#include "Career.h"
#include "Driver.h"
#include "Measure.h"
#include "Scenarios.h"
#include "engine/assets/Assets.h"
#include "engine/device/Display.h"
#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasMesh.h"
#include "platform/ui/CanvasTexture.h"
#include "platform/window/GameView.h"

namespace brix::bench {
namespace {

constexpr std::size_t kSlowestListed = 6;

/// Fills the window once with a picture of its own size, unblended.
class WindowFill {
public:
    WindowFill() { mesh.AddQuad(Rect::Between({}, Display::CanvasSize()), Color::White(), {0, 0, 1, 1}); }

    // Ends with glFinish because GL calls may return before their pixels are made; without it the
    // figure could cover only the queueing. It must run while draws are not being skipped.
    double Time() {
        const double start = Now();
        batch.Add(mesh, {}, {texture.Id(), kWindow, true});
        batch.Flush(Display::CanvasSize(), kWindow);
        glFinish();
        return Now() - start;
    }

private:
    static constexpr auto kSize = platform::Window::kDefaultSize;
    static constexpr platform::PixelRect kWindow{0, 0, kSize.width, kSize.height};

    platform::CanvasBatch batch{Assets::Path("")};
    platform::CanvasMesh mesh;
    platform::CanvasTexture texture{platform::CanvasTexture::Format::Rgba, kSize.width, kSize.height,
                                    std::vector<std::uint32_t>(kSize.width* kSize.height, 0xFF2080C0).data()};
};

// Takes the frames by value because it filters and reorders them. The sort runs from dearest to
// cheapest by the chosen field, and fewer than six frames simply give a shorter list.
void PrintSlowest(std::vector<Frame> frames, double Frame::*cost) {
    std::erase_if(frames, [](const Frame& frame) { return frame.isLoading; });
    std::ranges::sort(frames, std::greater(), cost);
    fmt::print("  The slowest frames outside loading screens:\n");
    for (const Frame& frame : frames | std::views::take(kSlowestListed)) {
        Print(fmt::format("  {:.2f} s, {}", frame.elapsed, frame.place), frame.*cost, "ms");
    }
}

}  // namespace

void OwnWork() {
    constexpr int kLevels = 3;
    // Leaves the pictures that are made in the background some of the time that they would have in play.
    constexpr double kSpeed = 8;
    Driver::skipsDrawing = true;
    Career career({.speed = kSpeed});
    // `Career::End` runs this before it reads the closing totals, so the work of presenting counts
    // in the recorded frame.
    career.draw = [&view = career.Game().View()] { view.Present(); };

    const std::vector<Frame> all = career.Record(kLevels);
    const std::vector<Frame> match = MatchFrames(all);
    Print("Match frames", static_cast<double>(match.size()), "");
    Print("Own work, median", Median(Column(match, &Frame::own)), "ms");
    PrintAtMost("Own work, 99th percentile", Percentile(Column(match, &Frame::own), 0.99), "ms", 2);
    Print("  of which on the processor", Percentile(Column(match, &Frame::ownOnProcessor), 0.99), "ms");
    // A share of 1 picks the last of the sorted samples, the maximum.
    PrintAtMost("Draw calls, most", Percentile(Column(match, &Frame::drawCalls), 1), "", 150);
    PrintSlowest(all, &Frame::own);
}

void SoftwareRenderer() {
    constexpr int kLevels = 3;
    // Drawing every frame would take minutes and tell no more.
    constexpr int kFramesPerSample = 4;
    constexpr std::size_t kSamplesPerFill = 4;
    // Mesa reads this variable when it sets up GL, so it is set before the career and the fill are
    // built.
    SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    Career career;
    platform::GameView& view = career.Game().View();
    WindowFill fill;

    std::vector<double> frames;
    std::vector<double> fills;
    std::vector<double> efforts;
    double began = 0;
    double effortBefore = 0;
    int count = 0;
    // A sample runs from here to the end of `Present`, so it holds the game's step as well as the
    // drawing. Effort is taken for the whole process because a software renderer may draw on
    // threads of its own.
    career.Game().frameBegan.Add(&career, [&] {
        began = Now();
        effortBefore = ProcessTime();
    });
    // `count` advances only in a match, as the `||` stops early elsewhere: match frames 1 to 3 are
    // skipped and the 4th is drawn and timed.
    career.draw = [&] {
        // The frames in between, like all those of the menus, keep the caches as they would be in play.
        Driver::skipsDrawing = !IsMatchShowing() || ++count % kFramesPerSample != 0;
        view.Present();
        if (Driver::skipsDrawing) return;
        frames.push_back(Now() - began);
        efforts.push_back(ProcessTime() - effortBefore);
        // Every fourth sample, so every 16th match frame, is followed by a fill. It comes after
        // both figures are stored and so stays out of them.
        if (frames.size() % kSamplesPerFill == 0) fills.push_back(fill.Time());
    };
    career.PlayThrough(kLevels);

    Print("Filling the window with a texture, median", Median(fills), "ms");
    Print("Match frame, median", Median(frames), "ms");
    Print("Match frame, 99th percentile", Percentile(frames, 0.99), "ms");
    // Dividing by the fill makes the target depend less on the machine: a 24 ms frame over a 4 ms
    // fill gives 6x.
    PrintAtMost("Median over fill", Median(frames) / Median(fills), "x", 8);
    PrintAtMost("99th percentile over median", Percentile(frames, 0.99) / Median(frames), "x", 2);
    Print("  the same in processor time", Percentile(efforts, 0.99) / Median(efforts), "x");
}

void WindowPacing() {
    Career career({.speed = 1, .window = true});
    std::vector<Frame> frames = career.Record(1);
    std::vector<double> gaps;
    // A gap needs a frame before it, hence the start at 1. A frame that began at 100 ms and took
    // 16 ends at 116; if the next ends at 132.5, the gap is 16.5 ms.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const auto shownAt = [](const Frame& frame) { return frame.began + frame.total; };
        if (frames[i].isMatch) gaps.push_back(shownAt(frames[i]) - shownAt(frames[i - 1]));
    }
    Print("Time between match frames, median", Median(gaps), "ms");
    Print("Time between match frames, 99th percentile", Percentile(gaps, 0.99), "ms");
    PrintSlowest(std::move(frames), &Frame::total);
}

}  // namespace brix::bench
