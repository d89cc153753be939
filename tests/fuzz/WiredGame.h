#pragma once

#include <initializer_list>

#include "engine/net/Transport.h"
#include "fuzz/CannedGateway.h"
#include "fuzz/GatewayScript.h"
#include "playtest/Playtest.h"
#include "server/relay/Relay.h"

namespace brix::fuzz {

/// The whole game, before its first frame. Its gateway repeats the replies that it is given, and its
/// relay is the real one.
class WiredGame {
public:
    explicit WiredGame(const std::string& dataDir);

    /// Each reply answers every request of its kind from now on. Bytes that are no reply go to the game as they are.
    void AnswerWith(const std::vector<Record>& frames);
    /// Lets a second pass, and then taps the first of the controls that a finger can reach, if any.
    bool TapAny(std::initializer_list<std::string_view> controls);
    /// Taps on until `isThere`, and throws if a minute goes by first.
    void TapUntil(bool (*isThere)(), std::initializer_list<std::string_view> controls);

    /// A frame from the relay's address.
    void SendOnRoomLink(std::string bytes);

    Playtest& Game() { return game; }
    server::Relay relay{[] { return 0.0; }};

private:
    class Wire;

    CannedReplies replies;
    std::deque<LinkEvent> pending;
    LinkId gatewayLink = 0;
    LinkId roomLink = 0;
    Listener seat;
    Playtest game;
};

/// The career map, the dashboard or the batting tutorial shows, with no loading screen over it.
bool HasStarted();
bool CanTap(std::string_view control);

}  // namespace brix::fuzz
