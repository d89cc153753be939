#pragma once

#include "game/backend/records/JsonRecord.h"
#include "game/meta/referral/ReferralSystemDataContainer.h"

/// The JSON form of the referral statistics.
namespace brix {

BRIX_JSON_RECORD(Referrals, rid, reward_collected, timestamp)
BRIX_JSON_RECORD(ReferralCodeStats, no_of_times_used, is_already_referred, referred_rids)

}  // namespace brix
