/*
 * Drives a game session frame by frame on a simulated clock, and turns command lines into calls
 * that step it. Step is the centre: waits and taps go through it, so the bots, the session, the
 * window and the periodic asset audit advance together. Finger calls only post input stamped with
 * the coming frame's end, and need a later Step to take effect. Failures inside a command surface
 * as exceptions, which Run turns into an answer.
 */
#include "playtest/Playtest.h"

#include <fmt/core.h>
#include <ctime>
#include <nlohmann/json.hpp>

#include "app/FramePacer.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/ui/CanvasQuery.h"
#include "platform/window/GameView.h"
#include "platform/window/WindowEvents.h"
#include "playtest/commands/Commands.h"

namespace brix {
namespace {

/// Out of the range that scripts use.
constexpr int kTapFinger = 50;
constexpr int kTapFrames = 2;
constexpr int kFramesBetweenAudits = 30;
/// In seconds. Frames catch up after a slow one, but a pause between two commands is not made up for.
constexpr double kMostDebt = 0.25;

SessionOptions SessionOptionsOf(const PlaytestOptions& options, const Playtest& playtest) {
    return {.profile = options.profile,
            .dataDir = options.dataDir,
            .server = options.server,
            .offline = options.offline,
            .localServer = SessionOptions::LocalServer::Private,
            .seed = options.seed,
            .wallClock = [&playtest] { return playtest.WallClock(); }};
}

}  // namespace

// The session gets a callback that reads this object's wall clock. clockAtStart and elapsed are
// declared before session, so both are set even if the callback runs while the session is being
// built.
Playtest::Playtest(const PlaytestOptions& options)
    : options(options),
      clockAtStart(options.startClock > 0 ? options.startClock : static_cast<double>(std::time(nullptr))),
      session(SessionOptionsOf(options, *this)) {
    const auto [width, height] = platform::Window::kDefaultSize;
    Display::SetPixelSize({static_cast<float>(width), static_cast<float>(height)});
    if (options.window) {
        view = std::make_unique<platform::GameView>(platform::Window::Kind::OnScreen, kGameTitle, session.Fonts());
        windowEvents = std::make_unique<platform::WindowEvents>(session.GetEngine());
    }
    if (options.speed > 0) pacer = std::make_unique<FramePacer>(kMostDebt);
}

Playtest::~Playtest() = default;

std::string Playtest::Run(std::string_view line) {
    Answer answer = {{"ok", true}};
    try {
        RunCommand(*this, Arguments(line), answer);
    } catch (const std::exception& error) {
        hasCommandFailed = true;
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Invalid UTF-8 in the answer is replaced, since the default handling would throw out of Run.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

bool Playtest::HasFailed() const {
    return hasCommandFailed || Diagnostics::ErrorCount() > 0;
}

void Playtest::Step() {
    // At speed 2, a frame of 1/60 s is paced to 1/120 s of real time.
    if (pacer)
        pacer->WaitForFrame(options.frame / options.speed, windowEvents ? &platform::WindowEvents::Listen : nullptr);
    if (windowEvents) {
        view->FitCanvas();
        windowEvents->Pump(NextFrameTime());
        if (Device::Current().isQuitRequested) throw CommandError("the window was closed");
    }
    // Bots post their touches before the session steps, so that this frame sees them. The elapsed
    // time moves on first too, so the wall clock read during the frame is that of its end.
    beforeFrame();
    autoplay.Step(options.frame);
    elapsed += options.frame;
    frameBegan();
    session.Step(options.frame);
    if (windowEvents) {
        // As the game's own window does: what comes during the frame's work is stamped as it comes.
        platform::WindowEvents::Listen();
        view->Present();
    }
    frameEnded();
    if (Time::FrameCount() % kFramesBetweenAudits == 0) assetAudit.Run();
}

void Playtest::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Half a frame of slack keeps rounding in the sum from adding a step: 0.5 s at 60 frames a
    // second ends after 30 steps, as 29 give 0.483, short of 0.492.
    const double end = elapsed + seconds - options.frame / 2;
    while (!condition()) {
        if (elapsed >= end) return false;
        // Each later check sees only events of the latest step, while the first one may still take
        // fresh events from before the wait.
        events.MakeAllStale();
        Step();
    }
    return true;
}

double Playtest::NextFrameTime() const {
    return Time::RealNow() + options.frame;
}

void Playtest::Down(int finger, Vector2 position) {
    if (!fingers.emplace(finger, position).second) throw CommandError(fmt::format("finger {} is already down", finger));
    Input::Post(
        {.kind = InputEvent::Kind::FingerDown, .finger = finger, .position = position, .time = NextFrameTime()});
}

void Playtest::Move(int finger, Vector2 position) {
    if (!fingers.contains(finger)) throw CommandError(fmt::format("finger {} is not down", finger));
    fingers[finger] = position;
    Input::Post(
        {.kind = InputEvent::Kind::FingerMove, .finger = finger, .position = position, .time = NextFrameTime()});
}

void Playtest::Up(int finger) {
    // Extracting the entry frees the finger for another press and yields its last position, where
    // the release is posted.
    const auto lifted = fingers.extract(finger);
    if (!lifted) throw CommandError(fmt::format("finger {} is not down", finger));
    Input::Post(
        {.kind = InputEvent::Kind::FingerUp, .finger = finger, .position = lifted.mapped(), .time = NextFrameTime()});
}

void Playtest::Tap(std::string_view nameOrLabel) {
    const TapPoint target = FindTapPoint(nameOrLabel);
    if (!target.point) throw CommandError(target.error);
    Down(kTapFinger, *target.point);
    for (int frame = 0; frame < kTapFrames; ++frame) Step();
    Up(kTapFinger);
    // The release is only posted above; this frame delivers it before the caller goes on.
    Step();
}

platform::GameView& Playtest::View() {
    if (!view)
        view = std::make_unique<platform::GameView>(platform::Window::Kind::OffScreen, kGameTitle, session.Fonts());
    return *view;
}

}  // namespace brix
