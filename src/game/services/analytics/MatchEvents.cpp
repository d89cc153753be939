/*
 * Turns the moments of career and two-player matches into named analytics events. While a match
 * runs, setters gather shots, bowling inputs and end reasons in one shared MatchFigures; the
 * completion methods read them together with the ScoreTracker totals and send them as a series of
 * numbered events. The events of one completion carry the same match_id, by which they can be
 * joined. Figures that belong to a single match are emptied once sent, so the order of sending and
 * clearing matters.
 */
#include <fmt/core.h>

#include "engine/core/EngineState.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/analytics/MatchEventCollections.h"
#include "game/services/analytics/SendEvent.h"
#include "game/services/analytics/SessionTracker.h"
#include "game/services/analytics/UserProperties.h"

namespace brix {
namespace {

using namespace analytics;
using Events = AllAnalyticsManager;

/// Shot maps are collected up to this level index.
constexpr int matchCompleteSetFourMaxLevel = 9;

// Figures gathered between events. They outlive a single call, so whatever is not reset carries
// over into the next match.
struct MatchFigures {
    MatchEndEventCollection matchEndEventCollection;
    MatchEndMultiplayerEventCollection matchEndMultiplayerEventCollection;
    InningsEndReason matchEndInningsEndReason = InningsEndReason::nil;
    MatchResultReason matchResultReason;
};

MatchFigures& Figures() {
    return EngineState<MatchFigures>();
}
MatchEndEventCollection& Shots() {
    return Figures().matchEndEventCollection;
}
MatchEndMultiplayerEventCollection& Bowling() {
    return Figures().matchEndMultiplayerEventCollection;
}

// The index counts from 0 and the limit is inclusive: index 9, reported as level 10, still
// collects, while index 10 does not. The setters, the counting and the sending all ask this, so
// they agree as long as the selected level stays the same during a match.
bool CollectsShots() {
    return GlobalVariables::CurrentSelectedLevelIndex <= matchCompleteSetFourMaxLevel;
}

// Joins the session id and the match's number, so session "abc_1700" and match 3 give
// "abc_1700_3". The session id is replaced when the game returns from the background, so ids built
// before and after a pause differ.
AnalyticsParameter MatchId(int matchCount) {
    return {"match_id", fmt::format("{}_{}", SessionTracker::SessionId, matchCount)};
}
AnalyticsParameter CareerMatch() {
    return MatchId(GlobalVariables::MatchCountThisSession);
}
AnalyticsParameter TwoPlayerMatch() {
    return MatchId(GlobalVariables::MatchCountMultiplayerThisSession);
}

// Sends the level as text, where SelectedLevel sends a number; index 4 becomes "5".
AnalyticsParameter LevelAsText() {
    return AsText("level", GlobalVariables::CurrentSelectedLevelIndex + 1);
}
AnalyticsParameter Flag(const char* name, bool value) {
    return {name, value ? "true" : "false"};
}

// The member's own name is the value sent, so no separate table has to be kept in step with the
// enumeration.
template <class Enum>
AnalyticsParameter Named(const char* name, Enum value) {
    return {name, std::string(ToString(value))};
}

void SendCareerPopup(const char* name, const std::string& action) {
    Send(name, {{"action", action}, SelectedLevel(), CareerMatch()});
}

const char* ResultName(GameResult result) {
    switch (result) {
        case GameResult::IN_PROGRESS: return "in_progress";
        case GameResult::LOSS: return "loss";
        case GameResult::DRAW: return "draw";
        case GameResult::WIN: return "win";
        case GameResult::ABANDON: return "abandon";
    }
    return "";
}

// Without a cache or opponent info the three figures are sent as empty text, so the event keeps
// the same parameter names either way. With 12 opponent wins matches_won is "12"; an empty text
// therefore differs from a real "0".
void SendOpponent() {
    const auto cache = HalvServerDataCache::Insatnce;
    const auto opponent = cache ? cache->matchMakingInfo.opponentMatchInfo : std::nullopt;
    const auto figure = [&opponent](const char* name, int MatchEndOpponentInfo::*field) {
        return opponent ? AsText(name, (*opponent).*field) : AnalyticsParameter{name, ""};
    };
    Send("match_completed_set7_multi",
         {figure("matches_won", &MatchEndOpponentInfo::opponentMatchesWon),
          figure("current_trophies", &MatchEndOpponentInfo::opponentCurrentTrophies),
          figure("current_league", &MatchEndOpponentInfo::opponentCurrentLeague), TwoPlayerMatch()});
}

}  // namespace

void Events::RecordMatchPlayTapped(int level) {
    // Whatever an abandoned or two-player match left behind is not this match's.
    Shots().ClearShots();
    Send("match_play_tapped", {{"level", level}, CareerMatch()});
    // The lifetime counter goes up before the properties are recorded, so a reading of it from
    // there on includes this match.
    UserProperties::UpdateTotalMatchesStarted();
    RecordUserProperties();
}

void Events::RecordGamePauseClicked() {
    Send("game_paused_click", {CareerMatch(), LevelAsText()});
}
void Events::RecordGamePausePopup(Text action) {
    Send("game_paused_popup", {{"action", action}, CareerMatch(), LevelAsText()});
}
void Events::RecordOverChangePopup(Text action) {
    SendCareerPopup("over_change_popup", action);
}
void Events::RecordUmpireDecisionPopup(Text action) {
    SendCareerPopup("umpire_decision_popup", action);
}
void Events::RecordMatchResultPopup(Text action) {
    SendCareerPopup("match_result_popup", action);
}

void Events::SetCurrentShotTypeCode(ShotType shotType) {
    if (CollectsShots()) Shots().SetShot(shotType);
}

void Events::SetCurrentDeliveryType(Text deliveryKey) {
    if (CollectsShots()) Shots().SetDelivery(deliveryKey);
}

// A dot ball is a miss, and a wicket is one only when isWicketOut is set; every other outcome
// counts as a connection. Shot and delivery must be set before this call, because Count files the
// ball under both and then resets the shot.
void Events::UpdateMatchEndEventOutcome(int outcome, bool isWicketOut) {
    const bool isMiss = outcome == kOutcomeDot || (outcome == kOutcomeWicket && isWicketOut);
    if (CollectsShots()) Shots().Count(!isMiss);
}

// The id is built once, so all events of this completion share it. The results are split over
// several events, and set4 is left out above the shot map limit.
void Events::RecordMatchCompleted(int level, bool win, int stars) {
    const AnalyticsParameter id = CareerMatch();
    Send("match_completed", {{"level", level}, {"win", win ? 1 : 0}, {"stars", stars}, id});
    Send("match_completed_set2", {{"connections", ScoreTracker::connection_Count},
                                  {"misses", ScoreTracker::miss_Count},
                                  {"balls_faced", ScoreTracker::totalBallsFaced},
                                  id});
    Send("match_completed_set3", {{"wickets_lost", ScoreTracker::out_Count},
                                  {"fours", ScoreTracker::four_Count},
                                  {"sixes", ScoreTracker::six_Count},
                                  id});
    if (CollectsShots()) {
        Send("match_completed_set4", {{"connections", Shots().ConnectedText()}, {"misses", Shots().MissedText()}, id});
        // Clearing comes after both texts have been built; otherwise the event would report "0"
        // for each.
        Shots().ClearShots();
    }
    // The duration is rounded to one decimal, so 12.34 is sent as "12.3".
    Send("match_completed_set5", {{"movement_duration", fmt::format("{:.1f}", ScoreTracker::joystickMovementDownTimer)},
                                  {"movement_count", ScoreTracker::joystickMovementDownCount},
                                  id});
    RecordUserProperties();
}

void Events::RecordMultiplayerMatchStart() {
    Send("match_started_multi", {TwoPlayerMatch()});
    RecordUserProperties();
}

void Events::RecordTossWonInput(Text selection) {
    Send("toss_won_popup", {{"selection", selection}});
}
void Events::RecordTossLostInput(Text selection) {
    Send("toss_lost_popup", {{"set_to", selection}});
}

// A trigger sends the action alone and ignores the selection argument. A click with spin sends
// action "click" and selection "spin".
void Events::RecordInningsChangePopup(PopupActionType popupActionType, InningsSelectionType inningsSelectionType) {
    AnalyticsParameters parameters{Named("action", popupActionType)};
    if (popupActionType != PopupActionType::trigger) parameters.push_back(Named("selection", inningsSelectionType));
    Send("inning_change_popup", parameters);
}

// The reason stays through trigger and click, so the events of one popup report the same flags.
// Only next resets it, after the event has been sent, which keeps it from leaking into the next
// match.
void Events::RecordMatchResultMultiplayer(PopupActionType popupActionType) {
    MatchResultReason& reason = Figures().matchResultReason;
    Send("match_result_popup_multi", {Named("action", popupActionType), Flag("opponent_left ", reason.opponentLeft),
                                      Flag("network_error", reason.networkLost), TwoPlayerMatch()});
    if (popupActionType == PopupActionType::next) reason = {};
}

// An abandoned or unfinished match takes the default and is worth 0 trophies.
int Events::GetTrophyByResult(GameResult gameResult) {
    switch (gameResult) {
        case GameResult::WIN: return HalvaneConfig::MULTIPLAYER_WIN_REWARD_TROPHY;
        case GameResult::DRAW: return HalvaneConfig::MULTIPLAYER_DRAW_REWARD_TROPHY;
        case GameResult::LOSS: return HalvaneConfig::MULTIPLAYER_LOSE_REWARD_TROPHY;
        default: return 0;
    }
}

void Events::RecordMultiplayerMatchCompleted(GameResult gameResult) {
    const AnalyticsParameter id = TwoPlayerMatch();
    // The same amount is reported in the event and later added to the lifetime total, so the two
    // agree.
    const int trophies = GetTrophyByResult(gameResult);
    // Takes the bowling figures out and leaves fresh ones that keep only the bowling type. Swipes
    // and button counts start at zero for the next match, while the events below read the copy
    // taken here.
    const auto bowling = std::exchange(Bowling(), {Bowling().bowlingType});

    Send("match_completed_multi", {{"result", ResultName(gameResult)},
                                   {"trophies_won", trophies},
                                   Flag("batting_first", analyticsIsBattingFirst),
                                   id});
    // Most figures of the two-player events go out as text, unlike the numbers in the career
    // events.
    Send("match_completed_set2_multi",
         {AsText("connections", ScoreTracker::connection_Count), AsText("misses", ScoreTracker::miss_Count),
          AsText("balls_faced", ScoreTracker::totalBallsFacedLocalPlayer), id});
    Send("match_completed_set3_multi",
         {AsText("wickets_lost", ScoreTracker::out_Count), AsText("fours", ScoreTracker::four_Count),
          AsText("sixes", ScoreTracker::six_Count), id});
    Send("match_completed_set4_multi",
         {{"movement_duration", fmt::format("{}", ScoreTracker::joystickMovementDownTimer)},
          AsText("movement_count", ScoreTracker::joystickMovementDownCount),
          Named("match_loss_reason", Figures().matchEndInningsEndReason),
          id});
    Send("match_completed_set5_multi", {Named("bowling_type", bowling.bowlingType),
                                        AsText("balls_bowled", ScoreTracker::totalBallsDelivered),
                                        {"bowling_input", bowling.BowlingInputText()},
                                        id});
    Send("match_completed_set6_multi",
         {AsText("runs_scored", ScoreTracker::local_runs), AsText("runs_given", ScoreTracker::opponent_runs),
          AsText("balls_swipe_count", bowling.swipeCount), id});
    SendOpponent();
    // The total is raised before the properties are recorded, so they can include this match's
    // trophies.
    UserProperties::UpdateTotalTrophies(trophies);
    RecordUserProperties();
}

// Without force, only an innings in which the local player bats sets the reason. If the opponent
// is bowled out while the local player bowls, the stored reason stays as it was.
void Events::UpdateInningsEndReason(InningsEndReason inningsEndReason, bool force) {
    if (force || GlobalVariables::IsLocalPlayerBatting) Figures().matchEndInningsEndReason = inningsEndReason;
}

void Events::UpdateMultiplayerBowlingType(BowlingType bowlingType) {
    Bowling().bowlingType = bowlingType;
}
void Events::UpdateBowlingSwipeCount() {
    ++Bowling().swipeCount;
}

// Reading the selection flag also clears it, so one button press counts for one delivery. With the
// flag set, key 0 goes to slot 1 and key 4 to slot 5; without it the delivery goes to slot 0,
// whatever the key. A key of 5 would give slot 6 and is dropped by the bound check, as is one
// below -1, which wraps to a huge index.
void Events::UpdateMultiplayerBowlingInput(int key) {
    const auto slot = static_cast<std::size_t>(std::exchange(analyticsOnSelectedBowlingInput, false) ? key + 1 : 0);
    if (slot < Bowling().bowlingInput.size()) ++Bowling().bowlingInput[slot];
}

// Replaces both flags together, so an earlier reason does not linger beside the new one.
void Events::UpdateMatchResultReason(bool inOpponentLeft, bool inNetworkError) {
    Figures().matchResultReason = {inOpponentLeft, inNetworkError};
}

}  // namespace brix
