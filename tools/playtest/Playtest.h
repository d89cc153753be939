#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/Session.h"
#include "engine/core/Signal.h"
#include "engine/math/Vector.h"
#include "playtest/AssetAudit.h"
#include "playtest/EventLog.h"
#include "playtest/autoplay/Autoplay.h"

namespace brix {

class FramePacer;
namespace platform {
class GameView;
class WindowEvents;
}  // namespace platform

struct PlaytestOptions {
    std::string dataDir;
    std::uint64_t seed = 1;
    std::string server;
    bool offline = false;
    /// Times the wall clock; 0 is as fast as the machine can.
    double speed = 0;
    bool window = false;
    /// The wall clock at the start, in Unix seconds; 0 is now.
    double startClock = 0;
    /// Seconds.
    double frame = 1.0 / 60;
    /// The name that he signs in with.
    std::string profile = SessionOptions().profile;
};

/// The real game, touched as a player would touch it. Time passes only inside the calls that say so. The operations
/// throw CommandError when they cannot be carried out.
class Playtest {
public:
    explicit Playtest(const PlaytestOptions& options);
    ~Playtest();

    /// Carries out one command line and answers with one line of JSON.
    std::string Run(std::string_view line);
    /// Whether a command has failed or the engine has reported an error.
    bool HasFailed() const;

    void Step();
    void Wait(double seconds);
    /// Steps until `condition` holds, which may be at once. False if it does not within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Called before each frame: the moment for a bot to move its fingers.
    Signal<> beforeFrame;
    /// Called around the game's own share of each frame, which leaves out the bots and the pacing.
    Signal<> frameBegan;
    Signal<> frameEnded;

    /// The moment on the engine's real clock at which the next frame ends. What is posted now happens then: the frame
    /// sees it as happening within its own span, as it sees what the window heard while it waited.
    double NextFrameTime() const;
    // Fingers, in canvas units. The next frame sees them, at its own end.
    void Down(int finger, Vector2 position);
    void Move(int finger, Vector2 position);
    void Up(int finger);
    /// Presses and releases the visible control with that name or label, which takes a few frames.
    void Tap(std::string_view nameOrLabel);

    /// The seconds that have passed in frames.
    double Elapsed() const { return elapsed; }
    double WallClock() const { return clockAtStart + elapsed; }
    void AdvanceWallClock(double seconds) { clockAtStart += seconds; }

    Session& GetSession() { return session; }
    bot::Autoplay& GetAutoplay() { return autoplay; }
    EventLog& Events() { return events; }
    /// The renderer, which starts when it is first asked for.
    platform::GameView& View();

private:
    const PlaytestOptions options;
    double clockAtStart;
    double elapsed = 0;
    bool hasCommandFailed = false;
    Session session;
    EventLog events;
    AssetAudit assetAudit;
    bot::Autoplay autoplay{options.seed};
    std::unique_ptr<FramePacer> pacer;
    std::unique_ptr<platform::GameView> view;
    std::unique_ptr<platform::WindowEvents> windowEvents;
    /// Where the fingers that are down lie.
    std::map<int, Vector2> fingers;
};

}  // namespace brix
