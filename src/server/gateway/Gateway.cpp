/*
 * Turns protobuf request envelopes into reply envelopes. Time, maintenance and matchmaking are
 * handled here, and other events go to the account operations. Replies leave through Send, which
 * copies the request's ids so that the client can pair them up. A matchmaking request is answered
 * through a stored callback, perhaps much later, during another player's request, a cancellation
 * or a tick.
 */
#include "server/gateway/Gateway.h"

#include <fmt/core.h>

#include "proto/GatewayIds.h"
#include "server/gateway/Profile.h"

namespace brix::server {

// Now() reads the options, so they must be declared before the operations. Both clocks must be
// callable by then: an empty std::function throws.
Gateway::Gateway(ServerOptions serverOptions)
    : options(std::move(serverOptions)),
      operations(options.dataDir, options.questTable, Now()),
      matchmaker(options.seed) {}

void Gateway::OnMessage(Peer& peer, std::string_view bytes) {
    proto::GatewayRequest request;
    // Without a readable envelope and a request id there is nothing to address a reply to, so the
    // message is dropped.
    if (!request.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || request.requestid().empty()) return;
    try {
        Serve(peer, request);
    } catch (const Refusal& refusal) {
        Refuse(peer, request, refusal.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: operation {} failed: {}\n", request.eventid(), error.what());
        Refuse(peer, request, "Internal error");
    }
}

void Gateway::OnGone(Peer& peer) {
    matchmaker.Forget(peer);
}

void Gateway::Tick() {
    matchmaker.Tick(options.clocks.steady());
}

void Gateway::Serve(Peer& peer, const proto::GatewayRequest& request) {
    switch (static_cast<ApiEventID>(request.eventid())) {
        case ApiEventID::MAINTAINENCE: return Answer(peer, request, Maintenance());
        case ApiEventID::CURRENT_TIME: {
            proto::ProtoCurrentServerTime time;
            time.set_currentutctimeinsecond(Now());
            return Answer(peer, request, time);
        }
        case ApiEventID::REQUEST_MATCHMAKING: return FindOpponent(peer, request);
        case ApiEventID::REQUEST_CANCEL_MATCHMAKING:
            // A waiting search is first answered with "not found"; then the cancellation gets its
            // own empty success, even if nothing was waiting.
            matchmaker.Cancel(request.relationshipid());
            return Send(peer, request, {}, true);
        default: return Send(peer, request, operations.Run(request, Now()), true);
    }
}

void Gateway::FindOpponent(Peer& peer, const proto::GatewayRequest& request) {
    const Account account = operations.SenderOf(request);
    auto player = PayloadOf<proto::RequestMatchMakingProto>(request).matchmakinguserinfo();
    Require(player.has_protoplayershortinfo(), "No player record");
    // The opponent is shown the account's id, whatever id the client put in its record.
    player.mutable_protoplayershortinfo()->set_rid(std::to_string(account.rid()));
    if (!profile::IsPlayableField(player.teamconfiguration().field())) {
        *player.mutable_teamconfiguration()->mutable_field() = account.team().field();
    }
    // The request is captured by value because OnMessage's copy is gone when the answer comes. The
    // peer is captured by reference, which holds because OnGone removes its ticket.
    matchmaker.Enter({&peer, account.rid(), options.clocks.steady(), std::move(player),
                      [this, &peer, request](const auto& outcome) { Answer(peer, request, outcome); }});
}

void Gateway::Answer(Peer& peer, const proto::GatewayRequest& request,
                     const google::protobuf::MessageLite& payload) const {
    proto::GatewayResponse reply;
    reply.set_message(payload.SerializeAsString());
    Send(peer, request, std::move(reply), true);
}

void Gateway::Refuse(Peer& peer, const proto::GatewayRequest& request, const std::string& reason) const {
    proto::GatewayResponse reply;
    reply.set_messagestring(reason);
    reply.set_erromessage(reason);
    Send(peer, request, std::move(reply), false);
}

void Gateway::Send(Peer& peer, const proto::GatewayRequest& request, proto::GatewayResponse reply, bool status) const {
    reply.set_serviceid(request.serviceid());
    reply.set_eventid(request.eventid());
    reply.set_requestid(request.requestid());
    reply.set_status(status);
    reply.set_maintainencemessage(Maintenance().SerializeAsString());
    peer.Send(reply.SerializeAsString());
}

proto::ProtoMaintainenceInfo Gateway::Maintenance() const {
    proto::ProtoMaintainenceInfo info;
    info.set_currenttime(Now());
    // The end is exclusive: with maintenance until 1000, the flag is "1" at 999 and "0" at 1000.
    // The default of 0 means none.
    info.set_ismaintainenceon(info.currenttime() < options.maintenanceUntil ? "1" : "0");
    info.set_maintainenceendtime(options.maintenanceUntil);
    info.set_liveversioncode(options.minVersion);
    return info;
}

std::int64_t Gateway::Now() const {
    // Fractions are cut before the offset is added: 1000.9 with an offset of 60 gives 1060.
    return static_cast<std::int64_t>(options.clocks.wall()) + options.clockOffset;
}

}  // namespace brix::server
