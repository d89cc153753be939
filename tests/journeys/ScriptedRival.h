#pragma once

#include <memory>
#include <string>

#include "../match/room/Opponent.h"
#include "engine/core/Action.h"

namespace brix {

class Playtest;

/// Another player on the game's private server. He asks for a match, follows the game into its room and keeps his seat
/// there; whatever else he says is up to the test.
class ScriptedRival final : public Object, private WebSocketListener {
public:
    /// `rid` names his account.
    ScriptedRival(Playtest& game, int rid);

    bool IsSeated() const { return seat.socket && !seat.heard.empty(); }
    void Say(proto::room::Message message) { seat.Say(std::move(message)); }

private:
    void OnOpen() override;
    void OnBinaryMessageReceived(const std::string& bytes) override;
    void OnClosed(std::uint16_t, const std::string&) override {}
    void OnError(SocketError, const std::string&) override {}
    void KeepSeat();

    const int rid;
    std::unique_ptr<WebSocket> gateway;
    bool isMatched = false;
    Opponent seat;
};

}  // namespace brix
