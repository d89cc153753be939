#pragma once

#include <optional>
#include <string>
#include <vector>

#include "proto/storage.pb.h"
#include "server/storage/Database.h"

namespace brix::server {

using Account = proto::StoredAccount;

/// The accounts and the state of the leagues, in `accounts.db`. Within a league, players stand by trophies, then by the
/// age of the account.
class AccountStore {
public:
    explicit AccountStore(const std::string& folder);

    [[nodiscard]] Database::Transaction Begin() { return Database::Transaction(database); }

    std::optional<Account> Find(int rid);
    std::optional<Account> FindByPlayerId(const std::string& playerId);
    std::optional<Account> FindByReferralCode(const std::string& code);
    int NextRid();
    void Save(const Account& account);

    /// Every account, whatever its league, in rank order.
    std::vector<Account> All();
    std::vector<Account> Standings(int league, int firstRank, int count);
    int RankOf(const Account& account);

    std::optional<proto::StoredLeagues> FindLeagues();
    void Save(const proto::StoredLeagues& leagues);

private:
    Database database;
};

}  // namespace brix::server
