/*
 * Plays the gateway's part inside the process, so that a client can be fed the replies of a fuzz
 * input without a real connection. The records are first sorted into replies by event id and
 * strays that do not parse. The wire then queues an event for each call that calls for one, and
 * the client gets them, in order, only when it collects.
 */
#include "fuzz/CannedGateway.h"

#include <deque>
#include <utility>

#include "engine/net/Transport.h"

namespace brix::fuzz {
namespace {

using Kind = LinkEvent::Kind;

class CannedWire final : public Transport {
public:
    explicit CannedWire(CannedReplies replies) : replies(std::move(replies)) {}

    void Open(LinkId link, const Url&, float) override {
        pending.push_back({link, Kind::Opened});
        // The exchange empties the strays, so a later connection gets none. They are queued after
        // Opened, because the client should see the connection open before any data.
        for (std::string& stray : std::exchange(replies.strays, {})) pending.push_back({link, Kind::Binary, stray});
    }

    void Get(LinkId link, const Url&) override { pending.push_back({link, Kind::Failed}); }

    void Send(LinkId link, std::string bytes) override {
        if (auto reply = replies.Answer(bytes)) pending.push_back({link, Kind::Binary, std::move(*reply)});
    }

    void Close(LinkId link, std::uint16_t, std::string) override { pending.push_back({link, Kind::Closed}); }
    void Cut(LinkId) override {}

    void Collect(std::deque<LinkEvent>& events) override {
        // The queue is swapped for an empty one before its events are moved out, so none of them
        // is delivered twice.
        for (LinkEvent& event : std::exchange(pending, {})) events.push_back(std::move(event));
    }

private:
    CannedReplies replies;
    std::deque<LinkEvent> pending;
};

}  // namespace

CannedReplies::CannedReplies(const std::vector<Record>& frames) {
    for (const Record& frame : frames) {
        if (proto::GatewayResponse reply; reply.ParseFromString(frame.bytes.value_or(""))) {
            // A later reply with the same event id replaces the earlier one.
            replies[reply.eventid()] = reply;
        } else {
            // Empty bytes parse as a message without fields, so a record without bytes does not
            // get here and there is a value to take.
            strays.push_back(*frame.bytes);
        }
    }
}

std::optional<std::string> CannedReplies::Answer(const std::string& request) {
    proto::GatewayRequest envelope;
    envelope.ParseFromString(request);
    const auto found = replies.find(envelope.eventid());
    if (found == replies.end()) return std::nullopt;
    // The stored reply is stamped afresh for each request, so that the client can match it to the
    // one it has just sent.
    found->second.set_requestid(envelope.requestid());
    return found->second.SerializeAsString();
}

std::unique_ptr<Network> MakeCannedGateway(CannedReplies replies) {
    return MakeNetwork(std::make_unique<CannedWire>(std::move(replies)));
}

}  // namespace brix::fuzz
