/*
 * Derives a player's code from the rid and links two accounts when one player enters the other's
 * code. Redeem changes both accounts in memory only, so the caller has to save both, in one
 * transaction if neither is to be stored alone.
 */
#include "server/gateway/Referrals.h"

#include <fmt/core.h>

#include <cctype>

#include "server/gateway/Refusal.h"

namespace brix::server::referrals {
namespace {

constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kCodeLength = 6;
constexpr std::uint32_t kScramble = 2654435761;  // odd, so that no two ids below 32^6 share a code
constexpr int kMaxFriends = 50;

constexpr char kInvalidCode[] = "E1003";
constexpr char kAlreadyFriends[] = "E1004";
constexpr char kFriendLimitReached[] = "E1005";
constexpr char kAlreadyVerified[] = "E1006";

}  // namespace

std::string CodeFor(int rid) {
    std::string code;
    // The product wraps at 32 bits, and each character takes the lowest five that remain, so rid 1
    // gives "KFYG5H".
    for (std::uint32_t bits = rid * kScramble; code.size() < kCodeLength; bits /= kAlphabet.size()) {
        code += kAlphabet[bits % kAlphabet.size()];
    }
    return code;
}

Account Redeem(AccountStore& store, Account& account, std::string code, std::int64_t now) {
    // A referrer of 0 means none, so no account may have rid 0.
    Require(account.referrer() == 0, kAlreadyVerified);
    std::erase(code, ' ');
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));

    auto owner = store.FindByReferralCode(code);
    Require(owner && owner->rid() != account.rid(), kInvalidCode);
    // Here the owner was referred by this very account; two players may not refer each other.
    Require(owner->referrer() != account.rid(), kAlreadyFriends);
    Require(owner->referred_size() < kMaxFriends, kFriendLimitReached);

    account.set_referrer(owner->rid());
    proto::StoredReferral& referral = *owner->add_referred();
    referral.set_rid(account.rid());
    referral.set_timestamp(now);
    return *owner;
}

std::string StatisticsJson(const Account& account) {
    std::string friends;
    for (const proto::StoredReferral& referral : account.referred()) {
        if (!friends.empty()) friends += ',';
        friends +=
            fmt::format(R"({{"rid":{},"reward_collected":0,"timestamp":{}}})", referral.rid(), referral.timestamp());
    }
    return fmt::format(R"({{"no_of_times_used":{},"is_already_referred":{},"referred_rids":[{}]}})",
                       account.referred_size(), account.referrer() == 0 ? 0 : 1, friends);
}

}  // namespace brix::server::referrals
