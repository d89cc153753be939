/*
 * Queues what happens on sockets and HTTP requests and hands it out from Poll. Connect and Get
 * list a link under a fresh id, start it on the transport and return a handle for that id. Poll
 * collects the transport's events and routes them by id to a listener or callback. Closing,
 * cutting and bad addresses add their own events to the same queue, so they too are reported from
 * Poll. Handles and network share one Links object, and a link that has left its map gets nothing
 * more.
 */
#include "engine/net/Transport.h"

#include <map>
#include <utility>

namespace brix {
namespace {

using Kind = LinkEvent::Kind;

constexpr std::uint16_t kGoingAway = 1001;
constexpr char kUnreachable[] = "The network is unreachable";

struct Link {
    // Ending means that the final event is queued: nothing else is delivered, and another Close
    // has no effect.
    enum class State { Connecting, Open, Ending };

    WebSocketListener* listener = nullptr;  // absent for an HTTP request
    HttpCallback callback;
    State state = State::Connecting;
    int latency = 0;
};

/// Shared with the handles, which may outlive the network. A link is listed until its end has been delivered.
struct Links {
    std::unique_ptr<Transport> transport;
    std::map<LinkId, Link> live;
    std::deque<LinkEvent> events;

    Link* Find(LinkId id) {
        const auto found = live.find(id);
        return found == live.end() ? nullptr : &found->second;
    }

    /// Makes `last` the only event that is still to come for its link.
    void End(LinkEvent last) {
        // Drops messages not yet delivered as well as an end that the transport had already
        // queued. One that it reports later lands behind `last` and finds the link gone.
        std::erase_if(events, [&](const LinkEvent& event) { return event.link == last.link; });
        live.at(last.link).state = Link::State::Ending;
        events.push_back(std::move(last));
    }
};

class Handle final : public WebSocket, public HttpRequest {
public:
    Handle(std::shared_ptr<Links> links, LinkId id) : links(std::move(links)), id(id) {}

    ~Handle() override {
        // Unlisting comes first and decides the rest: queued events then find no link. When the
        // end was already delivered or the network is gone, nothing is erased, so the transport,
        // which may be null by then, is not touched.
        if (links->live.erase(id) > 0) links->transport->Close(id, kGoingAway, "");
    }

    bool IsOpen() const override {
        const Link* link = links->Find(id);
        return link && link->state == Link::State::Open;
    }

    bool IsDone() const override { return !links->Find(id); }

    int Latency() const override { return IsOpen() ? links->Find(id)->latency : 0; }

    void Send(std::string_view bytes) override {
        if (IsOpen()) links->transport->Send(id, std::string(bytes));
    }

    void Close(std::uint16_t code, std::string_view reason) override {
        const Link* link = links->Find(id);
        if (!link || link->state == Link::State::Ending) return;
        links->transport->Close(id, code, std::string(reason));
        links->End({id, Kind::Closed, std::string(reason), code});
    }

private:
    std::shared_ptr<Links> links;
    LinkId id;
};

class QueuedNetwork final : public Network {
public:
    explicit QueuedNetwork(std::unique_ptr<Transport> transport) { links->transport = std::move(transport); }

    ~QueuedNetwork() override {
        // Emptying the map before the transport goes turns surviving handles into no-ops. The
        // callbacks live on in `abandoned` until the body ends, so a handle owned by one of them
        // finds the map already empty.
        const auto abandoned = std::exchange(links->live, {});
        links->transport.reset();
    }

    std::unique_ptr<WebSocket> Connect(const std::string& url, WebSocketListener& listener,
                                       float timeoutSeconds) override {
        if (const auto address = Begin({.listener = &listener}, url, "ws")) {
            links->transport->Open(lastId, *address, timeoutSeconds);
        }
        return std::make_unique<Handle>(links, lastId);
    }

    std::unique_ptr<HttpRequest> Get(const std::string& url, HttpCallback callback) override {
        if (const auto address = Begin({.callback = std::move(callback)}, url, "http")) {
            links->transport->Get(lastId, *address);
        }
        return std::make_unique<Handle>(links, lastId);
    }

    void Poll() override {
        links->transport->Collect(links->events);
        // What the callbacks cause waits for the next poll, so that a listener that reconnects cannot spin here.
        for (auto due = links->events.size(); due > 0 && !links->events.empty(); --due) {
            const LinkEvent event = std::move(links->events.front());
            // Popped before delivery, so an event whose callback throws is not delivered twice.
            links->events.pop_front();
            Deliver(event);
        }
    }

    void SetReachable(bool value) override {
        reachable = value;
        if (reachable) return;
        for (const auto& [id, link] : links->live) {
            // Its final event is queued already and keeps its own code and reason.
            if (link.state == Link::State::Ending) continue;
            const bool open = link.state == Link::State::Open;
            links->transport->Cut(id);
            links->End({id, Kind::Failed, kUnreachable, 0, open ? SocketError::Aborted : SocketError::RequestError});
        }
    }

private:
    /// Lists a new link. Returns where it leads, or fails it.
    std::optional<Url> Begin(Link link, const std::string& url, std::string_view scheme) {
        links->live.emplace(++lastId, std::move(link));
        auto address = Url::Parse(url, scheme);
        if (address && reachable) return address;
        links->End({lastId, Kind::Failed, address ? kUnreachable : "The address is not valid"});
        return std::nullopt;
    }

    void Deliver(const LinkEvent& event) {
        Link* link = links->Find(event.link);
        if (!link) return;
        // Final events are handled before the Ending test, since one queued by End arrives in just
        // that state. Extracting the link first means that a callback may destroy its handle
        // without destroying itself while it runs.
        if (event.kind == Kind::Closed || event.kind == Kind::Failed || event.kind == Kind::Response) {
            DeliverEnd(event, std::move(links->live.extract(event.link).mapped()));
        } else if (link->state == Link::State::Ending) {
            return;
        } else if (event.kind == Kind::Opened) {
            link->state = Link::State::Open;
            link->latency = event.number;
            link->listener->OnOpen();
        } else if (event.kind == Kind::Binary) {
            link->listener->OnBinaryMessageReceived(event.data);
        } else {
            link->listener->OnMessageReceived(event.data);
        }
    }

    static void DeliverEnd(const LinkEvent& event, Link link) {
        if (!link.listener) {
            link.callback(event.kind == Kind::Response ? std::optional(event.data) : std::nullopt);
        } else if (event.kind == Kind::Closed) {
            link.listener->OnClosed(static_cast<std::uint16_t>(event.number), event.data);
        } else {
            link.listener->OnError(event.error, event.data);
        }
    }

    std::shared_ptr<Links> links = std::make_shared<Links>();
    LinkId lastId = 0;
    bool reachable = true;
};

}  // namespace

std::optional<Url> Url::Parse(std::string_view url, std::string_view scheme) {
    const std::string prefix = std::string(scheme) + "://";
    if (!url.starts_with(prefix) || url.find_first_of(" \r\n") != url.npos) return std::nullopt;
    url.remove_prefix(prefix.size());

    const auto slash = url.find('/');
    std::string_view host = url.substr(0, slash);
    std::string_view port = "80";
    // The last colon splits off the port. "[::1]:8080" gives host "[::1]" and port 8080, while a
    // bare "[::1]" ends in a bracket, so it keeps its colons and gets port 80.
    if (const auto colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (host.empty() || port.empty() || port.find_first_not_of("0123456789") != port.npos) return std::nullopt;
    return Url{std::string(host), std::string(port), slash == url.npos ? "/" : std::string(url.substr(slash))};
}

std::unique_ptr<Network> MakeNetwork(std::unique_ptr<Transport> transport) {
    return std::make_unique<QueuedNetwork>(std::move(transport));
}

}  // namespace brix
