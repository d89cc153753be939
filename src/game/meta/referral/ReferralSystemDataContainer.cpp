/*
 * Takes over the player's code and parses the two statistics texts separately, so that a bad one
 * does not keep the other from loading.
 */
#include "game/meta/referral/ReferralSystemDataContainer.h"

#include "game/frame/util/HalvaneUtils.h"
#include "game/meta/referral/ReferralJson.h"

namespace brix {
namespace {

// Assigns only after a successful parse, so `stats` is not left half filled. `name` serves the log
// alone.
void Read(ReferralCodeStats& stats, const std::string& text, const std::string& name) {
    if (auto parsed = HalvNetSerializer::GetJsonStruct<ReferralCodeStats>(text)) {
        stats = std::move(*parsed);
    } else {
        HalvaneUtils::Log(name + " cannot be retrieved");
    }
}

}  // namespace

void ReferralSystemDataContainer::ReferralSystemInit(const std::string& referralString,
                                                     const std::string& referralCodeStatString,
                                                     const std::string& oldReferralCodeStatString) {
    // Plain text, not JSON, so it is replaced unconditionally, even by an empty string.
    referrals = referralString;
    Read(referralCodeStats, referralCodeStatString, "referralCodeStatString");
    Read(oldReferralCodeStats, oldReferralCodeStatString, "oldReferralCodeStatString");
}

}  // namespace brix
