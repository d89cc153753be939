#pragma once

#include <string>

#include "server/storage/AccountStore.h"

/// Every player has a code to give to friends, and may enter one friend's code, once.
namespace brix::server::referrals {

/// Six characters that are easy to read out, different for every account.
std::string CodeFor(int rid);

/// Records that `account` was referred by the owner of `code`, and returns that owner, changed but not yet saved.
/// Throws a `Refusal` with the game's error code.
Account Redeem(AccountStore& store, Account& account, std::string code, std::int64_t now);

std::string StatisticsJson(const Account& account);

}  // namespace brix::server::referrals
