/*
 * Runs the real server in the same process behind a transport that records each request and can
 * replace the answer with a fault. Requests go straight to the server or to a made-up reply;
 * whatever comes back waits in the script's pending queue until the network collects it. The
 * script is held by reference, so tests can change faults while the game runs, and it must outlive
 * the network.
 */
#include "ScriptedBackend.h"

#include "server/Server.h"

namespace brix {
namespace {

class ScriptedTransport final : public Transport, private server::Peer {
public:
    explicit ScriptedTransport(ScriptedBackend& script) : script(script), server(script.options) {}

    void Open(LinkId link, const Url&, float) override {
        // The link is stored first, because Deliver stamps each event with it.
        script.link = link;
        if (script.onConnect) script.Deliver(*script.onConnect);
    }

    void Get(LinkId link, const Url&) override {
        // Queued directly and not through Deliver, since the answer belongs to this request's link
        // and not to the open connection.
        script.pending.push_back({link, LinkEvent::Kind::Response, R"({"ip":"::1","country":"India","city":false})"});
    }

    void Send(LinkId, std::string bytes) override {
        // Logged before the fault is looked up, so requests that get no answer are counted too.
        proto::GatewayRequest& request = script.requests.emplace_back();
        request.ParseFromString(bytes);
        const auto fault = script.faults.find(static_cast<ApiEventID>(request.eventid()));
        if (fault == script.faults.end()) return server.ServiceAt("/")->OnMessage(*this, bytes);

        using enum ScriptedBackend::Fault;
        if (fault->second == Dies) return script.Die();
        proto::GatewayResponse reply;
        reply.set_requestid(request.requestid());
        reply.set_eventid(request.eventid());
        // Every fault but Refuses reports success; SendsNothingInside is that success with an
        // empty message.
        reply.set_status(fault->second != Refuses);
        if (fault->second == SendsGarbage) reply.set_message("\xff\xff\xff");
        if (fault->second != StaysSilent) script.Deliver(reply);
    }

    void Close(LinkId, std::uint16_t, std::string) override {}
    void Cut(LinkId) override {}

    void Collect(std::deque<LinkEvent>& events) override {
        events.insert(events.end(), script.pending.begin(), script.pending.end());
        script.pending.clear();
    }

private:
    void Send(std::string bytes) override { script.Deliver({0, LinkEvent::Kind::Binary, std::move(bytes)}); }
    void Drop() override { script.Die(); }

    ScriptedBackend& script;
    server::Server server;
};

}  // namespace

std::unique_ptr<Network> ScriptedBackend::Start() {
    // Only the log and the queue start afresh. Faults, options and onConnect carry over to the
    // next start.
    requests.clear();
    pending.clear();
    return MakeNetwork(std::make_unique<ScriptedTransport>(*this));
}

std::vector<ApiEventID> ScriptedBackend::Events() const {
    std::vector<ApiEventID> events;
    for (const auto& request : requests) events.push_back(static_cast<ApiEventID>(request.eventid()));
    return events;
}

void ScriptedBackend::Deliver(LinkEvent event) {
    event.link = link;
    pending.push_back(std::move(event));
}

void ScriptedBackend::Die() {
    Deliver({0, LinkEvent::Kind::Failed, "reset", 0, SocketError::Aborted});
    // New attempts fail until a test sets onConnect again.
    onConnect = {0, LinkEvent::Kind::Failed, "refused", 0, SocketError::RequestError};
}

}  // namespace brix
