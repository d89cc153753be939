#pragma once

#include "proto/gateway.pb.h"
#include "proto/match.pb.h"
#include "server/gateway/Leagues.h"
#include "server/gateway/QuestBook.h"
#include "server/gateway/Refusal.h"
#include "server/storage/AccountStore.h"

namespace brix::server {

template <class Record>
Record PayloadOf(const proto::GatewayRequest& request) {
    Record record;
    Require(record.ParseFromString(request.message()), "The payload is malformed");
    return record;
}

/// The gateway's operations on stored accounts, each in a transaction of its own.
class Operations {
public:
    Operations(const std::string& dataDir, const std::string& questTable, std::int64_t now);

    /// Returns the reply's payload fields once the changes are on the disk. Throws a `Refusal`, and then stores
    /// nothing.
    proto::GatewayResponse Run(const proto::GatewayRequest& request, std::int64_t now);
    /// The account that sent a request; a `Refusal` when there is none.
    Account SenderOf(const proto::GatewayRequest& request);

private:
    using Reply = proto::GatewayResponse;

    Reply Dispatch(const proto::GatewayRequest& request);
    Reply DispatchFor(Account& account, const proto::GatewayRequest& request);
    Reply CheckAccount(const proto::ProtoRequestAccountExist& check);
    Reply Authenticate(const proto::ProtoRequestAuth& credentials);
    Reply PlayerInformation(Account& account);
    Reply GameOver(Account& account, const proto::RequestGameOver& report);
    Reply ClaimQuest(Account& account, const proto::RequestClaimQuest& claim);
    Reply Leaderboard(const Account& account, const proto::ProtoRequestLeaderboardInfo& query);
    Reply RedeemReferral(Account& account, const std::string& code);

    QuestBook quests;
    AccountStore store;
    Leagues leagues{store};
    Calendar calendar;  // of the request under way
};

}  // namespace brix::server
