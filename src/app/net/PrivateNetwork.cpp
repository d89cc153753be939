/*
 * Plays both ends of a connection within one process: calls from the game go straight to the
 * server's services, and answers queue in `pending` until Collect hands them over. Collect also
 * ticks the server, so its ticks come only as events are collected.
 */
#include "app/net/PrivateNetwork.h"

#include <map>
#include <utility>

#include "server/Server.h"

namespace brix {
namespace {

using Kind = LinkEvent::Kind;

class PrivateTransport final : public Transport {
public:
    explicit PrivateTransport(server::ServerOptions options) : server(std::move(options)) {}

    void Open(LinkId link, const Url& url, float) override {
        server::Service* service = server.ServiceAt(url.target);
        if (!service) return pending.push_back({link, Kind::Failed, "Nothing is served at this address"});
        clients.try_emplace(link, link, *service, pending);
        pending.push_back({link, Kind::Opened});
    }

    void Get(LinkId link, const Url& url) override {
        pending.push_back(
            {link, Kind::Response, server::Server::PageAt(url.target, server::kDefaultHost).value_or("")});
    }

    void Send(LinkId link, std::string bytes) override {
        const auto found = clients.find(link);
        if (found != clients.end() && !found->second.dropped) found->second.service.OnMessage(found->second, bytes);
    }

    void Close(LinkId link, std::uint16_t, std::string) override { Cut(link); }

    void Cut(LinkId link) override {
        // Taking the entry out first means that a second Cut finds nothing to report, and that the
        // extracted node keeps the client alive during OnGone.
        if (auto entry = clients.extract(link)) entry.mapped().service.OnGone(entry.mapped());
    }

    void Collect(std::deque<LinkEvent>& events) override {
        // Ticking first lets what the server sends now join this batch.
        server.Tick();
        for (auto next = clients.begin(); next != clients.end();) {
            // Cut erases the entry, so `next` has already moved past it.
            if (const Client& client = (next++)->second; client.dropped) Cut(client.link);
        }
        std::move(pending.begin(), pending.end(), std::back_inserter(events));
        pending.clear();
    }

private:
    struct Client final : server::Peer {
        Client(LinkId link, server::Service& service, std::deque<LinkEvent>& events)
            : link(link), service(service), events(events) {}

        void Send(std::string bytes) override { events.push_back({link, Kind::Binary, std::move(bytes)}); }

        void Drop() override {
            // Only marks and reports, once: a service may drop a peer while it is still using it,
            // so Collect removes the client later.
            if (std::exchange(dropped, true)) return;
            events.push_back({link, Kind::Failed, "Dropped by the server", 0, SocketError::Aborted});
        }

        LinkId link;
        server::Service& service;
        std::deque<LinkEvent>& events;
        bool dropped = false;
    };

    server::Server server;
    std::deque<LinkEvent> pending;
    // Declared last, so destroyed first: each client refers to `pending` and to a service obtained
    // from `server`.
    std::map<LinkId, Client> clients;
};

}  // namespace

std::unique_ptr<Network> MakePrivateNetwork(server::ServerOptions options) {
    return MakeNetwork(MakePrivateTransport(std::move(options)));
}

std::unique_ptr<Transport> MakePrivateTransport(server::ServerOptions options) {
    return std::make_unique<PrivateTransport>(std::move(options));
}

}  // namespace brix
