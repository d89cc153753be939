#pragma once

#include "game/backend/model/SeasonInfo.h"
#include "game/meta/leagues/rows/LeagueTab.h"

namespace brix {

class Countdown;
class Text;

/// The tab of one league: past, running with its countdown, or locked until its week.
class LeaderBoardLeagueItem : public LeagueTab {
public:
    Ref<Countdown> currentLeagueTimer;
    Ref<Text> lockIconText;
    Ref<GameObject> lockedOverlay;
    /// Marks the running league.
    Ref<GameObject> lockIcon;
    Ref<GameObject> highlighter;
    Ref<GameObject> profile;
    LeaderboardLeague leaderboard = LeaderboardLeague::League1;

    void OnClickThisObject();
    void OnClickRewardButton();
    void HandleHighLight(bool selected);
    /// Whether this is the player's league.
    bool IsCurrent() const;

private:
    void OnEnable() override;
    void UpdateCurrentLeagueTimer(bool isRunning);
};

}  // namespace brix
