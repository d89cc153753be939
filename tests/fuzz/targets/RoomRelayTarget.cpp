/*
 * Fuzzes the room relay by itself, with no game attached. An input is a list of records that are
 * frames, passing seconds or closed connections, spread over four connections. Run plays them on a
 * new relay whose clock it holds, and after each step Deliver takes what every peer was sent. The
 * checks are that a message keeps its encoding when passed on, that a frame gets no client but its
 * sender dropped, and that whatever the relay sends can be decoded.
 */
#include <array>
#include <utility>

#include "fuzz/FuzzTarget.h"
#include "fuzz/GatewayScript.h"
#include "proto/RoomMessage.h"
#include "server/relay/Relay.h"

namespace brix::fuzz {
namespace {

using namespace proto::room;

// Seconds are taken modulo this, so one record lets at most 15 pass.
constexpr int kLongestWait = 16;

/// Bytes are a frame on the connection of that tag. A number is seconds that pass, and 0 closes the connection.
class RoomRelayTarget final : public FuzzTarget {
    std::vector<std::string> Seeds() const override {
        std::vector<Record> steps;
        for (int player = 1; player <= 3; ++player) {
            steps.insert(steps.end(), {{player, Encode(Connect{})}, {player, Encode(Join{"room"})}});
        }
        // The second entry is a table within the table, so that the encoding is tried on nested
        // values as well.
        const Table values{{"hit", Vec3{1, 2, 3}},
                           {"more", Table{{"runs", 4}, {"key", std::string("k")}, {"in", true}}}};
        // Player 1 raises an event, streams, hands over to player 2 and leaves after six seconds.
        // Then player 3 joins again, six more seconds pass, and the 0 closes player 2's
        // connection.
        steps.insert(steps.end(), {{1, Encode(Raise{5, true, values})},
                                   {1, Encode(Stream{1, {Vec2{}, Quat{}, 0.5F}})},
                                   {1, Encode(HandOver{2})},
                                   {1, std::nullopt, 6},
                                   {2, Encode(Ping{7})},
                                   {1, Encode(Leave{})},
                                   {3, Encode(Join{"room"})},
                                   {1, std::nullopt, 6},
                                   {2, std::nullopt, 0}});
        return {WriteRecords(steps)};
    }

    void Run(const std::string& input) override {
        double now = 0;
        server::Relay relay([&now] { return now; });
        // A closed connection's peer is freed, so that the address sanitizer sees any later use.
        std::array<std::unique_ptr<Listener>, 4> peers;
        for (const Record& step : ReadRecords(input)) {
            // Tags are folded onto the four slots: 5 lands on slot 1. A slot is filled when first
            // used, and again after Deliver has emptied it.
            auto& sender = peers[step.tag % peers.size()];
            if (!sender) sender = std::make_unique<Listener>();
            if (step.bytes) {
                ExpectStableEncoding(*step.bytes);
                relay.OnMessage(*sender, *step.bytes);
                // The sender may be dropped for its own frame. Peers dropped earlier were freed at
                // the end of their step, so a flag found here on another peer comes from this
                // frame.
                for (const auto& peer : peers)
                    Expect(!peer || peer == sender || !peer->isDropped, "a frame harmed another client");
            } else {
                now += static_cast<double>(step.number % kLongestWait);
                // The test is on the number itself, not on the remainder: 16 lets no time pass,
                // yet leaves the connection open.
                sender->isDropped = step.number == 0;
                relay.Tick();
            }
            // All the peers are served, not just the sender, because one frame can bring messages
            // to the others.
            for (auto& peer : peers) Deliver(relay, peer);
        }
    }

    static void ExpectStableEncoding(const std::string& frame) {
        const auto message = Decode(frame);
        if (!message) return;
        // The two encodings are compared with each other and not with the frame, which may have
        // spelt the same message differently. A frame that does not decode has nothing to keep and
        // is left to the relay.
        const auto again = Decode(Encode(*message));
        Expect(again && Encode(*again) == Encode(*message), "a message changes when it is passed on");
    }

    static void Deliver(server::Relay& relay, std::unique_ptr<Listener>& peer) {
        if (!peer) return;
        // The exchange leaves an empty list behind, so no frame is checked twice.
        for (const std::string& frame : std::exchange(peer->frames, {}))
            Expect(Decode(frame).has_value(), "the relay sent a malformed frame");
        if (!peer->isDropped) return;
        // The relay has to hear of the loss while the peer still exists. After the reset the slot
        // is null, and the next record for it opens a new connection.
        relay.OnGone(*peer);
        peer.reset();
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRoomRelayTarget() {
    return std::make_unique<RoomRelayTarget>();
}

}  // namespace brix::fuzz
