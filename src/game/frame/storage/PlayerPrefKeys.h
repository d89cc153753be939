#pragma once

#include "game/frame/util/NamedEnum.h"

namespace brix {

// clang-format off
/// The persisted preferences. A member's name is its stored key, so renaming one loses the players' values.
#define BRIX_PLAYER_PREF_KEYS(X) \
    X(OnboardingStatus) \
    X(HasInstalled) \
    X(TotalMatchesPlayed) \
    X(TotalMatchesLost) \
    X(TotalMatchesWon) \
    X(TotalMatchesStarted) \
    X(SignInStatus) \
    X(MyCountry) \
    X(MyCountryUpdate) \
    X(HasAppInstalledBefore) \
    X(SentJoystickEventOnUpdateInstall) \
    X(SentJoystickEventOnGameStartAgain) \
    X(CoinReward) \
    X(IsRewarded) \
    X(IsRewardCollected) \
    X(IsAgreedOnTermsAndCondn) \
    X(TotalMultiplayerMatchesLost) \
    X(TotalMultiplayerMatchesWon) \
    X(TotalMultiplayerMatchesStarted) \
    X(TotalSeasonsPlayed) \
    X(TotalLeaguesPlayed) \
    X(TotalTrophies) \
    X(QuestAnalyticsCollection) \
    X(QuestPrevEndTimeAnalytics) \
    X(lm_current_lives)
// clang-format on

BRIX_NAMED_ENUM(PlayerPrefKeys, BRIX_PLAYER_PREF_KEYS)

}  // namespace brix
