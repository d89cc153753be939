/*
 * Keeps each account as a serialized record next to the columns that queries filter and sort by,
 * and parses rows back into records. Reads select only the record, because Database::Run hands
 * back just the first column. The methods open no transaction of their own after construction: a
 * caller that needs several steps to hold together, such as NextRid and then Save, wraps them in
 * Begin and Commit.
 */
#include "server/storage/AccountStore.h"

#include <filesystem>
#include <stdexcept>

namespace brix::server {
namespace {

// The record is the truth; the other columns repeat what is searched or sorted by.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (rid INTEGER PRIMARY KEY, player_id BLOB NOT NULL UNIQUE,"
    " referral_code BLOB NOT NULL UNIQUE, league INTEGER NOT NULL, trophies INTEGER NOT NULL, record BLOB NOT NULL)",
    "CREATE INDEX IF NOT EXISTS standings ON accounts (league, trophies DESC, rid)",
    "CREATE TABLE IF NOT EXISTS leagues (id INTEGER PRIMARY KEY, record BLOB NOT NULL)",
};

// SQLite creates a missing file but not a missing folder, so the folder has to exist before the
// database member is opened.
std::string FileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "accounts.db";
}

template <class Record = Account>
std::vector<Record> Parse(const std::vector<std::string>& rows) {
    std::vector<Record> records;
    for (const std::string& row : rows) {
        // One damaged row fails the whole query; the rows parsed before it are not returned.
        if (!records.emplace_back().ParseFromString(row)) throw std::runtime_error("A stored record is damaged");
    }
    return records;
}

template <class Record = Account>
std::optional<Record> ParseFirst(const std::vector<std::string>& rows) {
    if (rows.empty()) return std::nullopt;
    return Parse<Record>(rows).front();
}

}  // namespace

AccountStore::AccountStore(const std::string& folder) : database(FileIn(folder)) {
    // With IF NOT EXISTS this can run at each start. If a statement throws, the transaction undoes
    // the ones before it.
    auto transaction = Begin();
    for (const char* statement : kSchema) database.Run(statement);
    transaction.Commit();
}

std::optional<Account> AccountStore::Find(int rid) {
    return ParseFirst(database.Run("SELECT record FROM accounts WHERE rid = ?", {rid}));
}

std::optional<Account> AccountStore::FindByPlayerId(const std::string& playerId) {
    return ParseFirst(database.Run("SELECT record FROM accounts WHERE player_id = ?", {playerId}));
}

std::optional<Account> AccountStore::FindByReferralCode(const std::string& code) {
    return ParseFirst(database.Run("SELECT record FROM accounts WHERE referral_code = ?", {code}));
}

int AccountStore::NextRid() {
    // On an empty table max gives NULL, which coalesce turns into 0, so the first rid is 1.
    // Nothing is reserved: two calls without a Save between them return the same number.
    return std::stoi(database.Run("SELECT coalesce(max(rid), 0) + 1 FROM accounts").at(0));
}

void AccountStore::Save(const Account& account) {
    // Only a clash on rid updates. The player_id and referral_code columns keep their first
    // values, so these two must not change in a saved record; a clash on either with another
    // account throws.
    database.Run(
        "INSERT INTO accounts VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
        " ON CONFLICT (rid) DO UPDATE SET league = ?4, trophies = ?5, record = ?6",
        {account.rid(), account.player_id(), account.referral_code(), account.league(), account.trophies(),
         account.SerializeAsString()});
}

std::vector<Account> AccountStore::All() {
    return Parse(database.Run("SELECT record FROM accounts ORDER BY trophies DESC, rid"));
}

std::vector<Account> AccountStore::Standings(int league, int firstRank, int count) {
    // Ranks start at 1: firstRank 11 with count 10 skips 10 rows and returns ranks 11 to 20. The
    // tie-break on rid makes the order total, so pages of unchanged data neither overlap nor leave
    // gaps.
    return Parse(
        database.Run("SELECT record FROM accounts WHERE league = ? ORDER BY trophies DESC, rid LIMIT ? OFFSET ?",
                     {league, count, firstRank - 1}));
}

int AccountStore::RankOf(const Account& account) {
    // Counts who stands ahead, by the same order as Standings. For 300 trophies and rid 5, rows of
    // (400, rid 9) and (300, rid 2) are ahead and (300, rid 8) is not, which gives rank 3. The
    // values come from the argument, not from the stored row.
    const auto ahead = database.Run(
        "SELECT count(*) FROM accounts WHERE league = ?1 AND (trophies > ?2 OR (trophies = ?2 AND rid < ?3))",
        {account.league(), account.trophies(), account.rid()});
    return std::stoi(ahead.at(0)) + 1;
}

std::optional<proto::StoredLeagues> AccountStore::FindLeagues() {
    return ParseFirst<proto::StoredLeagues>(database.Run("SELECT record FROM leagues"));
}

void AccountStore::Save(const proto::StoredLeagues& leagues) {
    // The fixed id 1 keeps the table at one row, which is why FindLeagues needs no WHERE.
    database.Run("REPLACE INTO leagues VALUES (1, ?)", {leagues.SerializeAsString()});
}

}  // namespace brix::server
