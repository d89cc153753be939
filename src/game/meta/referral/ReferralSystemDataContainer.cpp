#include "game/meta/referral/ReferralSystemDataContainer.h"

#include "game/meta/referral/ReferralJson.h"

namespace brix {

void ReferralSystemDataContainer::ReferralSystemInit(const std::string& referralString,
                                                     const std::string& referralCodeStatString,
                                                     const std::string& oldReferralCodeStatString) {
    using HalvNetSerializer::GetJsonStruct;
    referrals = referralString;
    referralCodeStats = GetJsonStruct<ReferralCodeStats>(referralCodeStatString).value_or(referralCodeStats);
    oldReferralCodeStats = GetJsonStruct<ReferralCodeStats>(oldReferralCodeStatString).value_or(oldReferralCodeStats);
}

}  // namespace brix
