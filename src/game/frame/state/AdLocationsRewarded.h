#pragma once

#include "game/frame/util/NamedEnum.h"

namespace brix {

// clang-format off
/// Where a rewarded video is offered. A member's name is the placement name sent to the ad kit and to analytics.
#define BRIX_REWARDED_AD_LOCATIONS(X) \
    X(reward_more_energy_game_over) \
    X(reward_double_coins_game_over) \
    X(claim_bat_game_over) \
    X(reward_more_energy_main_menu) \
    X(save_wicket) \
    X(extra_life) \
    X(test_reward_video) \
    X(energy_reward) \
    X(None)
// clang-format on

BRIX_NAMED_ENUM(AdLocationsRewarded, BRIX_REWARDED_AD_LOCATIONS)

}  // namespace brix
