/*
 * Shows the board of the selected league, from the cache while it is fresh and otherwise from the
 * backend. Each selection hides the list behind a loader, copies the board's rows into a local
 * list, fills the slots from it and reveals them after a short wait, with a watchdog as the
 * fallback. The selected league, the local rows and the slot of the player's row are shared by
 * these steps, so the league must be set before a load begins. Once the rows are visible, the list
 * scrolls to the player and the pinned copy follows the scrolling.
 */
#include "game/meta/leagues/LeaderBoardMenu.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/leagues/BoardRequest.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/SeasonClock.h"
#include "game/meta/leagues/popups/LeaderboardRewardPopUp.h"
#include "game/meta/leagues/rows/LeaderBoardLeagueItem.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"

namespace brix {
namespace {

/// Where the list comes to rest, by the slot of the player's row.
constexpr std::array<float, 20> scrollPositions{
    0,          0,          0,          0,          0,          384.1037F,  522.4912F,
    660.0974F,  782.7759F,  925.2304F,  1041.9871F, 1154.5740F, 1313.1630F, 1423.9060F,
    1546.9091F, 1887.8459F, 1887.8459F, 1887.8459F, 1887.8459F, 1887.8459F,
};

constexpr double kCacheSeconds = 121;
constexpr float kLoaderSeconds = 1;
constexpr float kWatchdogSeconds = 6;
constexpr float kScrollSeconds = 2;

LeaderBoardDataContainer& Boards() {
    return HalvServerDataCache::Insatnce->leaderBoardDataContainer;
}

// A board needs its fetched flag as well as a recent time: one stored 120 seconds ago is still
// used, one stored 121 seconds ago is requested again.
bool IsFresh(const Standings::Board& board) {
    return board.dataFetchForFirstTime && Time::WallClock() - board.lastFetchTime < kCacheSeconds;
}

bool WasAddTrophyKeyReleased() {
    return std::ranges::any_of(Input::Events(), [](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyUp && event.text == "A";
    });
}

}  // namespace

void LeaderBoardMenu::OnCreate() {
    seasonEndTimer->StartTimer(SeasonClock::TimeLeftInSeason(), "", "Ends In ");
    const SeasonSpriteData& creative =
        seasonSpriteCollection.GetSeasonDataById(HalvServerDataCache::Insatnce->seasonInfo.currentSeasonId);
    seasonPanelImage->sprite = creative.LeaderboardCreativeImage;
    seasonJerseyImage->sprite = creative.LeaderboardCreativeJerseyImage;
}

void LeaderBoardMenu::OnEnable() {
    Listen(this, closeButton->onClick, &LeaderBoardMenu::OnClosePanel);
    // Each opening starts on the player's own league. This comes before ResetPanel, which loads
    // whatever league is selected.
    GetCurrentLeague();
    nextLeagueText->text = fmt::format("Win at least {} trophies to qualify to the next league and win rewards",
                                       Boards().nextLeagueCutOffValue);
    // The last league leads nowhere.
    nextLeagueText->gameObject->SetActive(Boards().nextLeagueCutOffValue >= 0);
    ResetPanel();
    Listen(this, EventID::EVENT_LB_LEAGUE_ITEM, [this](const Payload& key) { OnLeagueItemClicked(key.Get<int>()); });
    Listen(this, EventID::EVENT_LB_REWARD_CLICK, &LeaderBoardMenu::OnRewardClikedEvent);
    Listen(this, EventID::TUTORIAL_CLOSE_CLICK, &LeaderBoardMenu::OnTutorialCloseClick);
}

void LeaderBoardMenu::OnUpdate() {
    if (ProjectSetting::enableDebugDefine && WasAddTrophyKeyReleased()) RequesyAddTrophy(1);
}

void LeaderBoardMenu::OnClosePanel() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_LEADERBOARD_CLOSE);
    ScreenManager::Instance->CloseScreenOf(*gameObject);
}

void LeaderBoardMenu::OnLeagueItemClicked(int key) {
    // Key 1 selects league value 0. A key outside the range leaves the selection alone, and the
    // reset below still runs.
    if (key >= 1 && key <= SeasonInfo::kWeeksPerSeason) currentSelectedLeague = static_cast<LeaderboardLeague>(key - 1);
    ResetPanel();
}

void LeaderBoardMenu::OnRewardClikedEvent(const Payload& key) {
    OnRewardClick(key.Get<int>());
}

void LeaderBoardMenu::OnRewardClick(int key) {
    rewardPopUp->UpdateUI(key);
    rewardPopUp->gameObject->SetActive(true);
}

void LeaderBoardMenu::GetCurrentLeague() {
    currentSelectedLeague = Boards().myLeaderboardLeague;
    cutOffText->text = fmt::format("Promotion cut off {}", std::max(Boards().nextLeagueCutOffValue, 0));
}

bool LeaderBoardMenu::IsMyLeagueSelected() const {
    return currentSelectedLeague == Boards().myLeaderboardLeague;
}

Standings::Board& LeaderBoardMenu::SelectedBoard() const {
    return Boards().GetLeagueLeaderboard(currentSelectedLeague);
}

// The loader has to come first. A fresh board is handled within LeaderboardDataCall, which cancels
// the watchdog and starts the short wait; showing the loader after that would cancel the wait and
// leave the rows to the watchdog.
void LeaderBoardMenu::ResetPanel() {
    ShowLoader();
    UpdateLeagueItemUi();
    LeaderboardDataCall();
}

void LeaderBoardMenu::LeaderboardDataCall() {
    // The exchange comes first in the condition so that the flag is cleared by the first call,
    // which goes to the backend even if the cached board is fresh.
    if (!std::exchange(isLoadingForFirstTime, false) && IsFresh(SelectedBoard())) return FetchLeagueBasedData();
    GetLeaderboardDataFromServer(currentSelectedLeague, IsMyLeagueSelected());
}

void LeaderBoardMenu::GetLeaderboardDataFromServer(LeaderboardLeague league, bool isMyLeague) {
    const auto showIfStillSelected = [this, league] {
        // Another tab may have been chosen while the request was under way. The late reply is in
        // the cache by then, but it must not replace the rows of the league now shown.
        if (league == currentSelectedLeague) FetchLeagueBasedData();
    };
    BoardRequest::FetchLeague(league, isMyLeague, {this, showIfStillSelected});
}

void LeaderBoardMenu::FetchLeagueBasedData() {
    leaderBoardDict = Standings::AllRows(SelectedBoard());
    UpdateLeaderboardUI();
}

void LeaderBoardMenu::UpdateLeaderboardUI() {
    for (const Ref<LeaderboardItem>& slot : leaderboardItems) slot->gameObject->SetActive(false);
    // Forgets the slot found on the previous board; a board without the player's row would
    // otherwise scroll to, and pin, a stale one.
    myIndex.reset();
    int slot = 0;
    for (const Standings::Row& row : leaderBoardDict) {
        const int rank = StringExtensions::ToInt(row.Rank);
        // A row is skipped when its rank is not a positive number or when the slots have run out.
        // The slot number moves on only after a row is placed, so skipped rows leave no gap.
        if (rank <= 0 || slot == std::ssize(leaderboardItems)) {
            HalvaneUtils::Log(fmt::format("Leaderboard Exception : no place for rank '{}'", row.Rank));
            continue;
        }
        const Sprite medal = rankSprites.MedalOf(rank);
        leaderboardItems[slot]->Show(row, currentSelectedLeague, medal, true);
        // The player's row is recognised by comparing rank texts with the board's MyRank. The
        // pinned item is filled here too, but stays hidden until ScrollListener decides that it is
        // needed.
        if (row.Rank == SelectedBoard().MyRank.Rank) {
            myIndex = slot;
            pinnedItem->UpdateData(row, currentSelectedLeague, medal, true);
            pinnedItem->UpDateRankSprite(medal);
        }
        ++slot;
    }
    // Ends the watchdog, which is not needed once there are rows, and also an earlier wait, so
    // that a second update restarts the one-second delay.
    StopAllRoutines();
    StartRoutine(WaitBeforeDeactivateLoader());
}

void LeaderBoardMenu::UpdateLeagueItemUi() {
    for (const Ref<LeaderBoardLeagueItem>& tab : leagueItems) {
        tab->HandleHighLight(tab->leaderboard == currentSelectedLeague);
    }
}

void LeaderBoardMenu::ShowLoader() {
    // While this is false, ScrollListener returns at once, so resetting the scroll position below
    // cannot bring the pinned item back over the loader.
    scollDataUpdated = false;
    pinnedItem->gameObject->SetActive(false);
    emptyNotice->SetActive(false);
    ResetScroll();
    scrollView->content->gameObject->SetActive(false);
    loader->SetActive(true);
    StopAllRoutines();
    StartRoutine(LoaderWatchdog());
}

Routine LeaderBoardMenu::WaitBeforeDeactivateLoader() {
    co_await Seconds(kLoaderSeconds);
    ShowRows();
}

/// Falls back on what is cached when no answer comes.
Routine LeaderBoardMenu::LoaderWatchdog() {
    co_await Seconds(kWatchdogSeconds);
    FetchLeagueBasedData();
    ShowRows();
}

void LeaderBoardMenu::ShowRows() {
    // Both the short wait and the watchdog end here. Whichever comes first reveals the rows, and
    // the other returns without starting the scroll again.
    if (std::exchange(scollDataUpdated, true)) return;
    loader->SetActive(false);
    emptyNotice->SetActive(leaderBoardDict.empty());
    scrollView->content->gameObject->SetActive(true);
    // The content has just been activated and its slots may have changed. The layout is refreshed
    // before the next two calls because they read the content's height and the rows' positions.
    scrollView->content->gameObject->Get<LayoutGroup>()->Refresh();
    ScrollToPlayer();
    ScrollListener();
}

void LeaderBoardMenu::ResetScroll() {
    scrollTween.Kill();
    scrollView->StopMovement();
    scrollView->content->SetAnchoredPosition({});
}

void LeaderBoardMenu::ScrollToPlayer() {
    if (!IsMyLeagueSelected() || !myIndex || *myIndex >= std::ssize(scrollPositions)) return;
    // The furthest the list can scroll, or 0 if everything fits. With content 2,580 high in a view
    // of 1,000 the end is 1,580, so slot 15 rests there and not at 1,887.8. The first five slots
    // rest at 0 and need no tween.
    const float end = std::max(scrollView->content->Size().y - scrollView->GetRect().Size().y, 0.0F);
    const float rest = std::min(scrollPositions[*myIndex], end);
    if (rest > 0) scrollTween = Tweens::AnchoredMove(*scrollView->content, Axis::Y, rest, kScrollSeconds);
}

void LeaderBoardMenu::ScrollListener() {
    if (!scollDataUpdated || !IsMyLeagueSelected() || !myIndex) return;
    const float rowY = RectTransform::Of(*leaderboardItems[*myIndex]->gameObject).AnchoredPosition().y;
    // The row's distance below the top edge of the view. A row at y -1354.5 with the content at 0
    // has depth 1354.5; in a view 1,000 high it is clamped to 935.5, and the copy is pinned at the
    // bottom. With the content scrolled to 1,000 the depth is 354.5, the clamp changes nothing and
    // the copy is hidden.
    const float depth = -rowY - scrollView->content->AnchoredPosition().y;
    const float pinnedDepth = std::clamp(depth, kRowPitch / 2, scrollView->GetRect().Size().y - kRowPitch / 2);
    RectTransform::Of(*pinnedItem->gameObject).SetAnchoredPosition({0, -pinnedDepth});
    // A row at either end of the list rests a little beyond its pin.
    pinnedItem->gameObject->SetActive(std::abs(depth - pinnedDepth) > 1);
}

void LeaderBoardMenu::RequesyAddTrophy(int trophies) {
    if (!IsMyLeagueSelected()) return;
    const auto onReply = [this, trophies](const Reply& reply) {
        if (!reply.status) return HalvaneUtils::Log("Error in RequesyAddTrophy : errorMessage : " + reply.message);
        Standings::Row& me = SelectedBoard().MyRank;
        // The player is looked up by Rid among the rows on show. Without a match nothing is
        // credited; with one, the cached MyRank is credited first and then copied over the row, so
        // the two agree.
        const auto mine = std::ranges::find(leaderBoardDict, me.Rid, &Standings::Row::Rid);
        if (mine != leaderBoardDict.end()) {
            Standings::Credit(me, trophies);
            *mine = me;
        }
        SortLeaderboard();
    };
    HalvaneApiWrapper::API.UserInfo.RequestAddTrophy(trophies).OnReceiveByteResponse({this, onReply});
}

// Sorts the local rows and draws them directly. Going through FetchLeagueBasedData instead would
// overwrite them with the cached board and lose the new order.
void LeaderBoardMenu::SortLeaderboard() {
    ShowLoader();
    Standings::SortByTrophies(leaderBoardDict);
    UpdateLeaderboardUI();
}

}  // namespace brix
