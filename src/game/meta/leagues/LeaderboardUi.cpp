/*
 * Shows an excerpt of the player's league board and animates the player's row when trophies
 * arrive. Opening draws the cached board; after a match, won trophies first fly to the old rows,
 * the credit is applied, the row moves to its new rank, and only then does the board that came
 * with the match replace the excerpt. Quest trophies take the same path, and a claim taken back
 * runs it with a negative amount. The flags in GlobalVariables carry the state of the last match
 * between these routines, and one move at a time is tracked with the place that it started from.
 */
#include "game/meta/leagues/LeaderboardUi.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/Plausible.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/leagues/BoardRequest.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/SeasonClock.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"
#include "game/meta/quests/QuestServerHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

using StringExtensions::ToInt;

constexpr float kSecondsBeforeFlight = 2;
constexpr float kFlightSeconds = 2.2F;
constexpr float kSecondsBeforeRedraw = 0.1F;
constexpr float kSecondsBeforeAfterMatchBoard = 1;
constexpr float kAlreadyThere = 0.08F;
constexpr float kArrived = 0.01F;

LeaderBoardDataContainer& Boards() {
    return HalvServerDataCache::Insatnce->leaderBoardDataContainer;
}

// The slot's parent is what gets moved, so positions are read from and written to the parent
// throughout.
RectTransform& PlaceOf(const LeaderboardItem& slot) {
    return RectTransform::Of(*slot.gameObject->Parent());
}

}  // namespace

void LeaderboardUi::OnEnable() {
    LoadLeaderBoardOnEnable();
    Listen(this, EventID::EVENT_ON_LEADERBOARD_CLOSE, &LeaderboardUi::LoadLeaderBoardOnEnable);
    Listen(this, EventID::EVENT_LEADERBOARD_SORTING_AFTER_TROPHIE_ANIMATION, &LeaderboardUi::AddTrophiesFromQuest);
    // It waits as long as a flight, so that it comes after the claim that it undoes.
    Listen(this, QuestServerHandler::ClaimTakenBack,
           [this](int trophies) { StartRoutine(SortAfterQuestFlight(-trophies)); });
}

void LeaderboardUi::OpenLeaderBoardClick() {
    AllAnalyticsManager::RecordMiniLeaderBoard();
    ScreenManager::Instance->ChangeScreen(Screen::LeaderBoard, ScreenType::Additive, false);
}

void LeaderboardUi::OnLeaderboardTop10Click() {
    ScreenManager::Instance->ChangeScreen(Screen::LeaderboardTop10, ScreenType::Additive, false);
}

void LeaderboardUi::GetLeaderboardDataFromServer(LeaderboardLeague league, bool isMyLeague) {
    BoardRequest::FetchLeague(league, isMyLeague, {this, &LeaderboardUi::LoadLeaderBoardOnEnable});
}

void LeaderboardUi::LoadLeaderBoardOnEnable() {
    // Trophies that are still on their way to the old rows would be counted twice.
    StopAllRoutines();
    const bool isPaused = SeasonClock::IsSeasonPaused();
    waitPanel->SetActive(isPaused);
    if (isPaused) return ShowWaitPanel();

    UpdateLeaderBoardNew(Boards().GetMyLeagueLeaderboard());
    // With trophies to fly, the old board stays on show as their target, and the board from the
    // match follows later through UpdateRankImage. Without trophies there is nothing to wait for,
    // so it is shown at once.
    if (GlobalVariables::isGamePlayed) {
        if (GlobalVariables::RewardTrophy > 0) {
            GetTrophiesToAdd(GlobalVariables::RewardTrophy);
        } else {
            GetMyLeaderboardInfoAfterGameOver();
        }
    }
    UpdateHeadings();
}

void LeaderboardUi::ShowWaitPanel() {
    UpdateLeaderBoardNew({});
    // Ids count from 0 and the text from 1, and this names the coming season: id 3, shown as
    // season 4 while it runs, gives 5 here.
    waitSeasonText->text = fmt::format("Season  {}", HalvServerDataCache::Insatnce->seasonInfo.currentSeasonId + 2);
    waitCounter->StartTimer(SeasonClock::TimeUntilNextSeason(), "Starts in", "");
}

void LeaderboardUi::UpdateHeadings() {
    const SeasonInfo& season = HalvServerDataCache::Insatnce->seasonInfo;
    cutOffText->text = fmt::format("Current Promotion cutoff : {}", std::max(Boards().nextLeagueCutOffValue, 0));
    leagueNameText->text = fmt::format("League {}", season.currentWeek + 1);
    seasonText->text = fmt::format("Season  {}", season.currentSeasonId + 1);
    leagueEndTimer->StartTimer(SeasonClock::TimeLeftInWeek(), "", "");
}

void LeaderboardUi::UpdateLeaderBoardNew(const Standings::Board& board) {
    // Slots are fixed places that are refilled with rows. A slot still on its way has to return
    // home before new data is written, or it would show its row in the wrong place.
    StopMove();
    myLeagueLeaderboard = board;
    leaderBoardRankBasedData = Standings::PickExcerpt(board);
    UpdateLeaderBoardUIDataNew(true);
}

void LeaderboardUi::UpdateLeaderBoardUIDataNew(bool highlight) {
    const std::vector<Standings::Row>& rows = leaderBoardRankBasedData.rows;
    for (std::size_t i = 0; i < leaderboardItems.size(); ++i) {
        LeaderboardItem& slot = *leaderboardItems[i];
        if (i < rows.size()) {
            slot.Show(rows[i], Boards().myLeaderboardLeague, rankSprites.MedalOf(ToInt(rows[i].Rank)), highlight);
        } else {
            slot.gameObject->SetActive(false);
        }
    }
}

void LeaderboardUi::GetMyLeaderboardInfoAfterGameOver() {
    const auto& afterMatch = Boards().GetLeaderBoardAfterGameOver();
    // No board came with the match, so the one on show stays.
    if (!afterMatch) return;
    Boards().UpdateDataToDefaultStructure(*afterMatch, Boards().myLeaderboardLeague);
    UpdateLeaderBoardNew(Boards().GetMyLeagueLeaderboard());
}

void LeaderboardUi::GetTrophiesToAdd(int trophies) {
    StartRoutine(TrophieAnimationFromPlayButtonToLeaderboardItem(trophies));
}

Routine LeaderboardUi::TrophieAnimationFromPlayButtonToLeaderboardItem(int trophies) {
    co_await Seconds(kSecondsBeforeFlight);
    HalvEventHandler::TriggerEvent(EventID::EVENT_TROPHIE_ANIMATION_FROM_PLAY_BUTTON_TO_LEADERBOARDITEM,
                                   PayloadTable{{LeaderboardItem::kStartPointKey, Payload::Of(playButton)},
                                                {LeaderboardItem::kTrophiesKey, trophies}});
    co_await Seconds(kFlightSeconds);
    LeaderBoardSortingAfterTrophieAnimationIsDone(trophies);
    // Cleared only after the credit. If a reload stops this routine earlier, the amount is still
    // set and the flight starts again; WaitForNewDataUpdate also reads it to tell that a flight is
    // pending.
    GlobalVariables::RewardTrophy = 0;
}

void LeaderboardUi::AddTrophiesFromQuest(const Payload& table) {
    // Without the player's row in the excerpt there is no target to fly to and nothing to sort.
    if (!leaderBoardRankBasedData.playerIndex) return;
    HalvEventHandler::TriggerEvent(EventID::EVENT_TROPHIE_ANIMATION_FROM_PLAY_BUTTON_TO_LEADERBOARDITEM, table);
    StartRoutine(SortAfterQuestFlight(table[LeaderboardItem::kTrophiesKey].Get<int>()));
}

Routine LeaderboardUi::SortAfterQuestFlight(int trophies) {
    co_await Seconds(kFlightSeconds);
    // A board that came with the last match and still waits to be shown is older than this claim.
    if (auto& afterMatch = Boards().GetLeaderBoardAfterGameOver()) {
        // The excerpt is picked only because AddTrophies works on one together with its board, and
        // it is then dropped. What lasts is the change to the waiting board.
        Standings::Excerpt excerpt = Standings::PickExcerpt(*afterMatch);
        Standings::AddTrophies(excerpt, *afterMatch, trophies);
    }
    LeaderBoardSortingAfterTrophieAnimationIsDone(trophies);
}

void LeaderboardUi::LeaderBoardSortingAfterTrophieAnimationIsDone(int added) {
    // Finishes a move that is still running: the row goes home and the slots are redrawn with the
    // previous credit, so the next move starts from up-to-date ranks.
    if (move) UpdateRankImage();
    // Has to follow the line above, which may just have started this wait. Left running, it could
    // replace the board in the middle of the new move; the redraw at the end of the move starts it
    // again.
    afterMatchWait.Stop();
    const std::optional<int> currentIndex = leaderBoardRankBasedData.playerIndex;
    if (!currentIndex) return UpdateRankImage();

    Standings::AddTrophies(leaderBoardRankBasedData, myLeagueLeaderboard, added);
    Standings::Board& cached = Boards().GetMyLeagueLeaderboard();
    // Equal fetch times mean that the cache still holds the board this one was taken from. If a
    // newer one has been stored since, writing back would replace it with older rows.
    if (cached.lastFetchTime == myLeagueLeaderboard.lastFetchTime) cached = myLeagueLeaderboard;

    LeaderboardItem& mine = *leaderboardItems.at(*currentIndex);
    // Only the trophy count changes now. The ranks and the other rows wait for the redraw after
    // the move, because MoveRow looks for its target among the old ranks.
    mine.UpdateTrophies(Plausible(ToInt(myLeagueLeaderboard.MyRank.Trophies)));
    MoveRow(mine, Plausible(ToInt(myLeagueLeaderboard.MyRank.Rank)));
}

void LeaderboardUi::TestAnimate() {
    constexpr int kThirdSlot = 2;
    StopMove();
    MoveRow(*leaderboardItems.at(kThirdSlot), 1);
}

void LeaderboardUi::MoveRow(const LeaderboardItem& row, int newRank) {
    currentUserRt = PlaceOf(row);
    currentUserRt->gameObject->SetAsLastSibling();
    currentUserHome = currentUserRt->AnchoredPosition();

    // If no visible slot has the new rank, the destination remains the row's own place and the
    // animation goes straight to the redraw. Otherwise a row going from rank 5 to 3 heads for the
    // slot that still shows 3.
    Vector2 destination = currentUserHome;
    for (const Ref<LeaderboardItem>& slot : leaderboardItems) {
        if (slot->gameObject->IsActiveSelf() && slot->GetRank() == newRank) {
            destination = PlaceOf(*slot).AnchoredPosition();
        }
    }
    move = StartRoutine(LeaderBoardSortingAnimation(destination));
}

Routine LeaderboardUi::LeaderBoardSortingAnimation(Vector2 destination) {
    if (Distance(currentUserHome, destination) >= kAlreadyThere) {
        co_await Seconds(lerpTime);
        for (float t = 0; t < 1 && Distance(currentUserRt->AnchoredPosition(), destination) >= kArrived;
             t += Time::kPhysicsStep / lerpTime) {
            // Starts from the current position and not from home, so the steps add up: with t
            // growing by 0.1, a distance of 100 becomes 100, 90, 72 and then 50.4. The loop can
            // stop just short, so the exact place is set afterwards.
            currentUserRt->SetAnchoredPosition(Lerp(currentUserRt->AnchoredPosition(), destination, t));
            co_await PhysicsStep();
        }
        currentUserRt->SetAnchoredPosition(destination);
    }
    co_await Seconds(kSecondsBeforeRedraw);
    // Puts the slot back home and redraws all rows in their new order, so the player's row appears
    // to stay where it arrived. It comes last because StopMove stops this very routine.
    UpdateRankImage();
}

void LeaderboardUi::StopMove() {
    move.Stop();
    // Nothing is put back unless a row has been moved; clearing the reference below makes a
    // repeated call harmless to positions.
    if (currentUserRt) currentUserRt->SetAnchoredPosition(currentUserHome);
    currentUserRt = nullptr;
}

void LeaderboardUi::UpdateRankImage() {
    StopMove();
    UpdateLeaderBoardUIDataNew(false);
    if (!GlobalVariables::isGamePlayed) return;
    afterMatchWait.Stop();
    afterMatchWait = StartRoutine(WaitForNewDataUpdate());
}

Routine LeaderboardUi::WaitForNewDataUpdate() {
    co_await Seconds(kSecondsBeforeAfterMatchBoard);
    // After a quick claim the match's own trophies may still be flying, and the board would already hold them.
    if (GlobalVariables::RewardTrophy > 0) co_return;
    // Giving up above loses nothing, since the end of the pending flight leads back here through
    // UpdateRankImage. Clearing the flag keeps later redraws from scheduling this wait again.
    GlobalVariables::isGamePlayed = false;
    GetMyLeaderboardInfoAfterGameOver();
}

}  // namespace brix
