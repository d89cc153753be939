/*
 * Runs the game against a gateway and a relay in the same process, with no sockets. Wire tells the
 * two links apart by the URL they were opened with: the gateway's requests get canned replies, and
 * the room's bytes go straight into the relay. What comes back waits in a queue until the network
 * collects it, and the tap helpers let game time pass so that this happens.
 */
#include "fuzz/WiredGame.h"

#include <fmt/core.h>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasQuery.h"
#include "fuzz/FuzzTarget.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/SceneNames.h"
#include "playtest/Observations.h"

namespace brix::fuzz {
namespace {

using Kind = LinkEvent::Kind;

constexpr int kMostTaps = 60;

}  // namespace

class WiredGame::Wire final : public Transport {
public:
    explicit Wire(WiredGame& ends) : ends(ends) {}

    void Open(LinkId link, const Url& url, float) override {
        (url.target == "/" ? ends.gatewayLink : ends.roomLink) = link;
        ends.pending.push_back({link, Kind::Opened});
    }

    void Get(LinkId link, const Url&) override { ends.pending.push_back({link, Kind::Failed}); }

    void Send(LinkId link, std::string bytes) override {
        if (link == ends.roomLink) return ends.relay.OnMessage(ends.seat, bytes);
        // A request with no canned reply is met with silence, not with a failure.
        if (auto reply = ends.replies.Answer(bytes)) ends.pending.push_back({link, Kind::Binary, std::move(*reply)});
    }

    void Close(LinkId link, std::uint16_t, std::string) override { Cut(link); }

    void Cut(LinkId link) override {
        // The relay has to hear that its player left; the gateway side keeps nothing for each
        // link, so closing it needs no work.
        if (link == ends.roomLink) ends.relay.OnGone(ends.seat);
    }

    void Collect(std::deque<LinkEvent>& events) override {
        // The relay's frames are queued first, so that they leave in this same collection, behind
        // the events already waiting.
        for (std::string& frame : std::exchange(ends.seat.frames, {})) ends.SendOnRoomLink(std::move(frame));
        for (LinkEvent& event : std::exchange(ends.pending, {})) events.push_back(std::move(event));
    }

private:
    WiredGame& ends;
};

WiredGame::WiredGame(const std::string& dataDir)
    : game({.dataDir = dataDir, .offline = true, .startClock = kStartClock, .frame = Time::kLongestFrame}) {
    // Wire keeps a reference to this object, so the object must not move while the network is in
    // use.
    Services::Provide<Network>(MakeNetwork(std::make_unique<Wire>(*this)));
    game.GetSession().SetNetworkReachable(true);
}

void WiredGame::AnswerWith(const std::vector<Record>& frames) {
    replies = CannedReplies(frames);
    // Strays go out on the gateway link known at this moment. Events queued earlier stay in the
    // queue ahead of them.
    for (std::string& stray : std::exchange(replies.strays, {})) pending.push_back({gatewayLink, Kind::Binary, stray});
}

bool WiredGame::TapAny(std::initializer_list<std::string_view> controls) {
    game.Wait(1);
    for (const std::string_view control : controls) {
        if (!CanTap(control)) continue;
        game.Tap(control);
        return true;
    }
    return false;
}

void WiredGame::TapUntil(bool (*isThere)(), std::initializer_list<std::string_view> controls) {
    // The goal is tested before the first tap, so nothing is tapped if it is already met. A round
    // in which no control can be reached still waits and counts, so an empty list just waits.
    for (int taps = 0; !isThere(); ++taps) {
        ExpectNoEngineErrors();
        Expect(taps < kMostTaps,
               fmt::format("no way on in {}, screen {}", observe::SceneName(), observe::ScreenName()));
        TapAny(controls);
    }
}

void WiredGame::SendOnRoomLink(std::string bytes) {
    pending.push_back({roomLink, Kind::Binary, std::move(bytes)});
}

bool HasStarted() {
    const std::string scene = observe::SceneName();
    // The loading screen is looked up after the scene name has matched, so its instance need not
    // exist in other scenes.
    return (scene == kMainMenuScene || scene == kDashboardScene || scene == kOnboardingScene) &&
           !LoadingScreenUi::Instance->loadingTextHolder->IsActiveInHierarchy();
}

bool CanTap(std::string_view control) {
    return FindTapPoint(control).point.has_value();
}

}  // namespace brix::fuzz
