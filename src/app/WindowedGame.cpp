#include "app/WindowedGame.h"

#include "app/FramePacer.h"
#include "engine/core/FatalError.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/MixerAudio.h"
#include "platform/window/GameView.h"
#include "platform/window/WindowEvents.h"

namespace brix {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr double kMinimisedPollSeconds = 0.05;

double FramePeriod() {
    const int wanted = Device::Current().targetFrameRate;
    return 1.0 / (wanted > 0 ? wanted : kDefaultFrameRate);
}

}  // namespace

bool RunWindowedGame(const SessionOptions& options) {
    Session session(options, std::make_shared<platform::DesktopDevice>());
    platform::GameView view(platform::Window::Kind::OnScreen, kGameTitle, session.Fonts());
    view.SetIcon(Sprite{"logo/app"});
    const auto audio = platform::MixerAudio::Open();
    Services::Provide<AudioOutput>(audio);

    Engine& engine = session.GetEngine();
    platform::WindowEvents events(engine);
    FramePacer pacer(0);
    while (!Device::Current().isQuitRequested && !FatalError::WasReported()) {
        const bool wasMinimised = engine.IsMinimised();
        // While it waits, the window takes in each event as it comes; a minimised game takes none, and only sleeps.
        const double seconds = wasMinimised ? pacer.WaitForFrame(kMinimisedPollSeconds)
                                            : pacer.WaitForFrame(FramePeriod(), &platform::WindowEvents::Listen);
        view.FitCanvas();
        events.Pump(Time::RealNow() + seconds);
        if (audio && engine.IsMinimised() != wasMinimised) audio->SetPaused(!wasMinimised);
        session.Step(seconds);
        if (engine.IsMinimised()) continue;
        // Drawing may wait for the screen: what comes meanwhile is stamped as it comes, not as the wait ends.
        platform::WindowEvents::Listen();
        view.Present();
    }
    return !FatalError::WasReported();
}

}  // namespace brix
