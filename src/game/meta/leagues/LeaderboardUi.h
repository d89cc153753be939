#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/meta/leagues/Standings.h"
#include "game/meta/leagues/rows/LeaderBoardSprites.h"

namespace brix {

class Countdown;
class LeaderboardItem;
class Payload;
class RectTransform;
class Text;

/// The dashboard's small board of the player's league. It shows what is cached, flies won and claimed trophies into the
/// player's row and moves that row up; between seasons it counts down to the next one instead.
class LeaderboardUi : public Component {
public:
    /// Five or more, each the only child of a rectangle that gives it its place.
    std::vector<Ref<LeaderboardItem>> leaderboardItems;
    Ref<Text> leagueNameText;
    Ref<Text> seasonText;
    Ref<Text> cutOffText;
    Ref<Countdown> leagueEndTimer;
    Ref<GameObject> waitPanel;
    Ref<Text> waitSeasonText;
    Ref<Countdown> waitCounter;
    /// Where a match's trophies fly from.
    Ref<GameObject> playButton;
    LBRankSpriteHolder rankSprites;
    /// Seconds that the player's row waits before it moves, and the most that the move takes.
    float lerpTime = 2;

    void LoadLeaderBoardOnEnable();
    void OpenLeaderBoardClick();
    void OnLeaderboardTop10Click();
    /// Flies trophies in from the Play button.
    void GetTrophiesToAdd(int trophies);
    void GetLeaderboardDataFromServer(LeaderboardLeague league, bool isMyLeague);
    /// A development aid: slides the third row to the top and redraws the board as it was.
    void TestAnimate();

private:
    void OnEnable() override;

    void ShowWaitPanel();
    void UpdateHeadings();
    void UpdateLeaderBoardNew(const Standings::Board& board);
    void UpdateLeaderBoardUIDataNew(bool highlight);
    void GetMyLeaderboardInfoAfterGameOver();

    void AddTrophiesFromQuest(const Payload& table);
    Routine TrophieAnimationFromPlayButtonToLeaderboardItem(int trophies);
    Routine SortAfterQuestFlight(int trophies);
    void LeaderBoardSortingAfterTrophieAnimationIsDone(int added);
    /// Slides a row to the slot that shows `newRank`.
    void MoveRow(const LeaderboardItem& row, int newRank);
    Routine LeaderBoardSortingAnimation(Vector2 destination);
    void StopMove();
    void UpdateRankImage();
    Routine WaitForNewDataUpdate();

    Standings::Board myLeagueLeaderboard;
    Standings::Excerpt leaderBoardRankBasedData;
    /// The place of the player's row while that moves, and where it belongs.
    Ref<RectTransform> currentUserRt;
    Vector2 currentUserHome;
    RoutineHandle move;
    RoutineHandle afterMatchWait;
};

}  // namespace brix
