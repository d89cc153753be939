#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/net/Transport.h"
#include "proto/GatewayIds.h"
#include "proto/gateway.pb.h"
#include "server/ServerOptions.h"

namespace brix {

/// The real server behind a wire that a test can listen to and break.
struct ScriptedBackend {
    enum class Fault { Refuses, StaysSilent, Dies, SendsGarbage, SendsNothingInside };

    /// A network to a freshly started server.
    std::unique_ptr<Network> Start();

    std::vector<ApiEventID> Events() const;
    /// The payloads that were sent with this event, decoded.
    template <class Record>
    std::vector<Record> Sent(ApiEventID event) const {
        std::vector<Record> records;
        for (const proto::GatewayRequest& request : requests) {
            if (request.eventid() == static_cast<int>(event)) records.emplace_back().ParseFromString(request.message());
        }
        return records;
    }

    /// Puts a frame, or any other event, on the newest connection.
    void Deliver(LinkEvent event);
    void Deliver(const proto::GatewayResponse& reply) {
        Deliver({0, LinkEvent::Kind::Binary, reply.SerializeAsString()});
    }
    /// Breaks the connection and refuses new ones.
    void Die();

    server::ServerOptions options;
    /// What a connection attempt comes to; nothing leaves it hanging.
    std::optional<LinkEvent> onConnect = LinkEvent{0, LinkEvent::Kind::Opened};
    std::map<ApiEventID, Fault> faults;
    std::vector<proto::GatewayRequest> requests;
    LinkId link = 0;
    std::deque<LinkEvent> pending;
};

}  // namespace brix
