#pragma once

#include "game/frame/util/NamedEnum.h"

namespace brix {

// clang-format off
/// The screens that a screen manager can show.
#define BRIX_SCREENS(X) \
    X(None) \
    X(Home) \
    X(Match_Details) \
    X(Settings) \
    X(OutOfResource) \
    X(HUD) \
    X(OverChange) \
    X(SaveWicket) \
    X(GameOver) \
    X(InningsChange) \
    X(WicketCutScene) \
    X(SigninPopup) \
    X(DashboardUi) \
    X(LeaderBoard) \
    X(LeaderboardRewardPopup) \
    X(FieldConfigurationUI) \
    X(ReferralPopupUI) \
    X(Matchmaking) \
    X(NewSeasonStarted) \
    X(SeasonEnded) \
    X(NewLeagueStarted) \
    X(LeagueEnded) \
    X(CountdownToSeasonTimer) \
    X(PostTossUI) \
    X(SinglePlayerGameOver) \
    X(SinglePlayerHUD) \
    X(CareerMapUi) \
    X(PlayerStatsVisual) \
    X(WelcomePack) \
    X(TutorialCoachPanel) \
    X(Cup) \
    X(TermAndCondition) \
    X(BowlingTutorialMatch_Details) \
    X(DisconnectionPopup) \
    X(Pause) \
    X(MultiplayerTutorialUi) \
    X(LeaguePromotionReward) \
    X(LeaderboardTop10) \
    X(QuestQAVisual)
// clang-format on

BRIX_NAMED_ENUM(Screen, BRIX_SCREENS)

}  // namespace brix
