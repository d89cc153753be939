/*
 * Brings a scripted player from the gateway into the game's room. He asks for a match until a
 * reply reports one, then a check before every frame opens his room connection once the game is in
 * its room, and from then on sends a ping each frame.
 */
#include "ScriptedRival.h"

#include "../server/ServerTest.h"
#include "engine/core/Services.h"
#include "engine/net/Network.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "playtest/Playtest.h"
#include "proto/match.pb.h"

namespace brix {

ScriptedRival::ScriptedRival(Playtest& game, int rid)
    : rid(rid), gateway(Services::Get<Network>().Connect("ws://server/", *this, 1)) {
    game.beforeFrame.Add(this, [this] { KeepSeat(); });
}

void ScriptedRival::OnOpen() {
    proto::RequestMatchMakingProto request;
    request.mutable_matchmakinguserinfo()->mutable_protoplayershortinfo()->set_name("Rival");
    gateway->Send(server::Envelope(ApiEventID::REQUEST_MATCHMAKING, rid, request.SerializeAsString()));
}

void ScriptedRival::OnBinaryMessageReceived(const std::string& bytes) {
    const auto reply = server::Parse<proto::GatewayResponse>(bytes);
    isMatched = server::Parse<proto::ResponseMatchMakingProto>(reply.message()).ismatchfound();
    // A reply without a match triggers the next request, so the search is paced by the server's
    // replies.
    if (!isMatched) OnOpen();
}

void ScriptedRival::KeepSeat() {
    if (seat.socket) return Say(proto::room::Ping{});
    if (isMatched && MultiplayerMatchHandler::pInstance->IsInRoom()) {
        seat.socket = Services::Get<Network>().Connect("ws://server/room", seat, 1);
    }
}

}  // namespace brix
