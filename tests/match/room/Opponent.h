/*
 * Plays the far end of a room over a WebSocket: once the link opens it introduces itself and
 * joins, then keeps what it hears in order of arrival for Heard to sort by message type. The owner
 * must fill socket before calling Say.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/net/WebSocket.h"
#include "game/frame/state/GlobalVariables.h"
#include "proto/RoomMessage.h"

namespace brix {

/// The other phone, which says whatever a test wants.
struct Opponent final : WebSocketListener {
    void OnOpen() override {
        Say(proto::room::Connect{});
        // The id is read when the link opens, not when this object is built, so the room must have
        // it by then.
        Say(proto::room::Join{GlobalVariables::room_Id});
    }
    void OnBinaryMessageReceived(const std::string& bytes) override {
        heard.push_back(proto::room::Decode(bytes).value());
    }
    void OnClosed(std::uint16_t, const std::string&) override {}
    void OnError(SocketError, const std::string&) override {}

    void Say(proto::room::Message message) { socket->Send(proto::room::Encode(std::move(message))); }

    template <class Kind>
    std::vector<Kind> Heard() const {
        std::vector<Kind> found;
        for (const proto::room::Message& message : heard) {
            if (const auto* kind = std::get_if<Kind>(&message)) found.push_back(*kind);
        }
        return found;
    }

    std::unique_ptr<WebSocket> socket;
    std::vector<proto::room::Message> heard;
};

}  // namespace brix
