#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brix {

/// A player who has used this player's code.
struct Referrals {
    int rid = 0;
    int reward_collected = 0;
    std::int64_t timestamp = 0;

    Referrals Shallowcopy() const { return *this; }
};

struct ReferralCodeStats {
    int no_of_times_used = 0;
    int is_already_referred = 0;
    std::vector<Referrals> referred_rids;
};

/// The player's own referral code and how it has been used.
struct ReferralSystemDataContainer {
    std::string referrals;
    ReferralCodeStats referralCodeStats;
    ReferralCodeStats oldReferralCodeStats;

    /// The statistics are JSON texts; one that does not parse leaves the earlier value.
    void ReferralSystemInit(const std::string& referralString, const std::string& referralCodeStatString,
                            const std::string& oldReferralCodeStatString);

    /// Whether the player may still enter a friend's code.
    bool GetReferralStatus() const { return referralCodeStats.is_already_referred <= 0; }
    void SetReferralStatus(int status) { referralCodeStats.is_already_referred = status; }
    const std::string& GetReferralCode() const { return referrals; }
};

}  // namespace brix
