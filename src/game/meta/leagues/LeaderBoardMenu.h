#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/meta/leagues/SeasonAssets.h"
#include "game/meta/leagues/Standings.h"
#include "game/meta/leagues/rows/LeaderBoardSprites.h"

namespace brix {

class Button;
class Countdown;
class Image;
class LeaderBoardLeagueItem;
class LeaderboardItem;
class LeaderboardRewardPopUp;
class Payload;
class ScrollView;
class Text;

/// The full leaderboard: one league's board at a time under the league tabs. While the player's own row is scrolled
/// out of sight, a copy of it is pinned to that edge of the list.
class LeaderBoardMenu : public Component {
public:
    /// From one row to the next: the distance that the list's resting places are made for.
    static constexpr float kRowPitch = 129;

    Ref<Button> closeButton;
    /// Children of the scroll view's content, anchored at its top.
    std::vector<Ref<LeaderboardItem>> leaderboardItems;
    /// Anchored at the top of a rectangle as large as the scroll view.
    Ref<LeaderboardItem> pinnedItem;
    /// In league order.
    std::vector<Ref<LeaderBoardLeagueItem>> leagueItems;
    Ref<GameObject> loader;
    /// Shown in place of a board without rows.
    Ref<GameObject> emptyNotice;
    Ref<LeaderboardRewardPopUp> rewardPopUp;
    Ref<ScrollView> scrollView;
    Ref<Image> seasonPanelImage;
    Ref<Image> seasonJerseyImage;
    SeasonSpriteCollection seasonSpriteCollection;
    LBRankSpriteHolder rankSprites;
    Ref<Countdown> seasonEndTimer;
    Ref<Text> cutOffText;
    Ref<Text> nextLeagueText;

    void OnClosePanel();
    /// Keys count from 1; an unknown one reloads the league that is shown.
    void OnLeagueItemClicked(int key);
    void OnRewardClick(int key);
    void ScrollListener();
    /// A development aid: adds trophies on the backend.
    void RequesyAddTrophy(int trophies);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnRewardClikedEvent(const Payload& key);
    void OnTutorialCloseClick() { OnClosePanel(); }

    void GetCurrentLeague();
    bool IsMyLeagueSelected() const;
    Standings::Board& SelectedBoard() const;

    void ResetPanel();
    void LeaderboardDataCall();
    void GetLeaderboardDataFromServer(LeaderboardLeague league, bool isMyLeague);
    void FetchLeagueBasedData();
    void UpdateLeaderboardUI();
    void UpdateLeagueItemUi();
    void SortLeaderboard();

    void ShowLoader();
    void ShowRows();
    Routine WaitBeforeDeactivateLoader();
    Routine LoaderWatchdog();
    void ResetScroll();
    void ScrollToPlayer();

    LeaderboardLeague currentSelectedLeague = LeaderboardLeague::League1;
    std::vector<Standings::Row> leaderBoardDict;
    /// The slot of the player's row, when the board has one.
    std::optional<int> myIndex;
    bool isLoadingForFirstTime = true;
    bool scollDataUpdated = false;
    Tween scrollTween;
};

}  // namespace brix
