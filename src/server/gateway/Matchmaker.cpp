/*
 * Pairs players through a single waiting slot: the first request waits, and the next from another
 * player empties the slot and gets both answered with the same new room. A ticket that is
 * cancelled or waits too long is answered with "not found"; one whose connection has gone is
 * removed without an answer.
 */
#include "server/gateway/Matchmaker.h"

#include <fmt/core.h>

#include <utility>

namespace brix::server {
namespace {

/// Well within the 21 s for which the game waits.
constexpr double kPatienceSeconds = 19.5;

/// Two sides in one kit could not be told apart, so each player then sees the other in a change kit.
void ChangeKitIfAlike(proto::ProtoPlayerShortInfo& opponent, const std::string& ownJersey) {
    // If both wear "7", the opponent is shown in "1"; if both wear "1", in "0".
    if (opponent.jersy() == ownJersey) opponent.set_jersy(ownJersey == "1" ? "0" : "1");
}

void Introduce(const Matchmaker::Ticket& self, const Matchmaker::Ticket& other, const std::string& room, bool wonToss) {
    proto::ResponseMatchMakingProto reply;
    reply.set_ismatchfound(true);
    reply.set_roomid(room);
    reply.set_rid(std::to_string(self.rid));
    reply.set_opponetrid(std::to_string(other.rid));
    reply.set_ms(self.player.sessionid());
    reply.set_opponentms(other.player.sessionid());
    reply.set_isplayerismaster(wonToss ? "1" : "0");
    reply.set_botmode("0");
    *reply.mutable_protoplayershortinfo() = other.player.protoplayershortinfo();
    ChangeKitIfAlike(*reply.mutable_protoplayershortinfo(), self.player.protoplayershortinfo().jersy());
    *reply.mutable_teamconfiguration() = other.player.teamconfiguration();
    self.answer(reply);
}

}  // namespace

void Matchmaker::Enter(Ticket ticket) {
    // A repeated request ends the player's earlier one, so nobody is matched with themselves.
    Cancel(ticket.rid);
    if (!waiting) {
        waiting = std::move(ticket);
        return;
    }
    const Ticket first = *std::exchange(waiting, std::nullopt);
    const std::string room = fmt::format("{:016x}", random());
    const bool firstWinsToss = random() % 2 == 0;
    Introduce(first, ticket, room, firstWinsToss);
    Introduce(ticket, first, room, !firstWinsToss);
}

void Matchmaker::Cancel(int rid) {
    if (waiting && waiting->rid == rid) GiveUp();
}

void Matchmaker::Forget(const Peer& peer) {
    // No answer here: the callback refers to the peer that is going away.
    if (waiting && waiting->peer == &peer) waiting.reset();
}

void Matchmaker::Tick(double now) {
    if (waiting && now - waiting->since >= kPatienceSeconds) GiveUp();
}

void Matchmaker::GiveUp() {
    proto::ResponseMatchMakingProto notFound;
    notFound.set_rid(std::to_string(waiting->rid));
    // The slot is emptied before the callback runs, so the ticket cannot be answered twice. The id
    // had to be read earlier.
    std::exchange(waiting, std::nullopt)->answer(notFound);
}

}  // namespace brix::server
