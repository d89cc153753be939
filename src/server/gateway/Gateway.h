#pragma once

#include "server/ServerOptions.h"
#include "server/Service.h"
#include "server/gateway/Matchmaker.h"
#include "server/gateway/Operations.h"

namespace brix::server {

/// Opens request envelopes and answers each exactly once. The player is the one whom the envelope names, whichever
/// connection it came on.
class Gateway final : public Service {
public:
    explicit Gateway(ServerOptions options);

    void OnMessage(Peer& peer, std::string_view bytes) override;
    void OnGone(Peer& peer) override;
    void Tick() override;

private:
    void Serve(Peer& peer, const proto::GatewayRequest& request);
    void FindOpponent(Peer& peer, const proto::GatewayRequest& request);
    void Answer(Peer& peer, const proto::GatewayRequest& request, const google::protobuf::MessageLite& payload) const;
    void Refuse(Peer& peer, const proto::GatewayRequest& request, const std::string& reason) const;
    void Send(Peer& peer, const proto::GatewayRequest& request, proto::GatewayResponse reply, bool status) const;
    proto::ProtoMaintainenceInfo Maintenance() const;
    std::int64_t Now() const;

    const ServerOptions options;
    Operations operations;
    Matchmaker matchmaker;
};

}  // namespace brix::server
