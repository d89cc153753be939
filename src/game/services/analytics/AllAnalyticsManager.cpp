/*
 * Builds the names and parameters of the session, loading, tutorial, menu, economy, season, quest
 * and referral events and hands them to Send. Some functions do more: they skip a zero amount,
 * check what has already gone out, or refresh the user properties after a figure behind them has
 * changed. Marks that must survive a restart are kept through PlayerPrefWrapper, while those that
 * belong to one run sit in EngineState.
 */
#include "game/services/analytics/AllAnalyticsManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/EngineState.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/services/analytics/SendEvent.h"
#include "game/services/analytics/UserProperties.h"

namespace brix {
namespace {

using namespace analytics;
using Events = AllAnalyticsManager;

// Only the presence of this key counts; RecordInstall does not look at its value.
constexpr char kInstallKey[] = "install";
// Sent as the quest_id of each weekly reward, since CollectWeeklyQuest is given no id.
constexpr char kWeeklyQuestId[] = "w1";

// Marks shared between separate calls. They are not written to the preferences, so they start
// again from 0 and false.
struct MenuFigures {
    // Raised by UpdateFielderSetupUseage, read by RecordFieldSetupUseage and set back to 0 by
    // RecordFieldSetup.
    int fieldSetupUseageCount = 0;
    // Set by the first RecordBranchAttribution that finds an AnalyticsManager; later calls see it
    // and return.
    bool isBranchEventTriggered = false;
};

/// Loading happens at the start, and again when the career map leads on to the two-player mode.
void SendLoading(const std::string& name, const AnalyticsParameters& parameters = {}) {
    // The scene decides the name: loading_started becomes loading_started_multi on the saga map
    // and stays as it is in the init scene. In another scene, or without a scene manager, neither
    // branch is taken and nothing is sent.
    const auto scenes = PersistentSceneManager::Instance;
    if (scenes && scenes->IsItSagaMapScene()) {
        Send(name + "_multi", parameters);
    } else if (scenes && scenes->IsItInitScene()) {
        Send(name, parameters);
    }
}

void SendEconomy(const char* name, const AnalyticsParameter& cause, int amount) {
    // Returning here skips the property refresh below as well, since a zero amount leaves the
    // balances as they were.
    if (amount == 0) return;
    Send(name, {cause, {"value", amount}});
    // Coins and energy are among the user properties, and the refresh reads them at this moment.
    // The caller therefore has to book the amount before it records the event, or the old balance
    // is sent.
    Events::RecordUserProperties();
}

}  // namespace

void Events::RecordUserProperties() {
    // UpdateUserProperties has a gate of its own and ignores calls made before the first full set,
    // so this may be called early.
    if (AnalyticsManager::instance) AnalyticsManager::instance->UpdateUserProperties();
}

void Events::UpdateSeasonsTotal() {
    // The stored total changes first because the refresh that follows reads it.
    UserProperties::Add(PlayerPrefKeys::TotalSeasonsPlayed);
    RecordUserProperties();
}

void Events::UpdateLeagueTotal() {
    UserProperties::Add(PlayerPrefKeys::TotalLeaguesPlayed);
    RecordUserProperties();
}

// A pause counts as the end of a session and a return as the start of a new one. The counter goes
// back to 1 before session_started is sent, so the numbering restarts with that event and not with
// the one after it.
void Events::SessionTrackerApplicationPause(bool isPaused) {
    if (!AnalyticsManager::instance) return;
    if (isPaused) return RecordSessionEndedEvent();
    AnalyticsManager::instance->counter = 1;
    RecordSessionStartedEvent();
}

void Events::RecordSessionStartedEvent() {
    Send("session_started");
    // Runs with each session start; the stored key lets the install event through only the first
    // time.
    RecordInstall();
}

void Events::RecordInstall() {
    if (PlayerPrefWrapper::HasKey(kInstallKey)) return;
    // Stored before the send, so a repeated call finds the key and returns.
    PlayerPrefWrapper::SetPlayerPrefsInt(kInstallKey, 1);
    Send("install");
}

void Events::RecordSessionEndedEvent() {
    Send("session_ended");
}
void Events::RecordLoadingStarted() {
    SendLoading("loading_started");
}
void Events::RecordLoadingProgress(Text step, Text time_duration) {
    SendLoading("loading_progress", {{"step", step}, {"time_duration", time_duration}});
}
void Events::RecordLoadingCompleted(Text time_duration) {
    SendLoading("loading_completed", {{"time_duration", time_duration}});
}

void Events::RecordBattingTutorialStart(int level) {
    // The level is part of the event name, so each level has an event of its own: level 2 gives
    // tutorial_batting_stage_2_start.
    Send(fmt::format("tutorial_batting_stage_{0}_start", level));
}
void Events::RecordBattingTutorialEnd(int level, float time) {
    // Rounds to two decimals by scaling up, rounding and scaling back: 12.3456 becomes 1234.56,
    // then 1235, and is sent as the text 12.35.
    const std::string seconds = fmt::format("{}", std::round(time * 100.0) / 100);
    Send(fmt::format("tutorial_batting_stage_{0}_end", level), {{"time_duration ", seconds}});
}
void Events::TutorialBowlingStart() {
    Send("tutorial_bowling_stage_1_start");
}
void Events::TutorialBowlingEnd(Text time_duration, bool first_input_wicket, Text bowling_input, Text bowling_type) {
    Send("tutorial_bowling_stage_1_end", {{"time_duration", time_duration},
                                          {"first_input_wicket", first_input_wicket ? "True" : "False"},
                                          {"bowling_input", bowling_input},
                                          {"bowling_type", bowling_type}});
}
void Events::RecordReplayTutorialClick() {
    // The index counts from 0 and the event from 1, so index 4 is reported as level 5.
    Send("replay_tutorial_click", {{"level", GlobalVariables::HighestUnlockedLevelIndex + 1}});
}
void Events::RecordMultiplayerBoarding(Text onboardingStep) {
    Send("forced_points", {{"placement", onboardingStep}});
}

void Events::RecordDashboardOpen() {
    Send("dashboard_open");
}
void Events::RecordLevelClick(int level) {
    Send("level_click", {{"level", level}});
}
void Events::RecordLevelUnlock(int level) {
    Send("level_unlocked", {{"level", level}});
    // The highest unlocked level is itself a user property, so HighestUnlockedLevelIndex has to be
    // raised before this function is called for the refresh to carry the new level.
    RecordUserProperties();
}
void Events::RecordMatchPlayTrigger() {
    Send("match_play_trigger", {SelectedLevel()});
}
void Events::RecordOutOfEnergyTrigger() {
    Send("out_of_energy_trigger", {SelectedLevel()});
}
void Events::RecordOutOfEnergyClick() {
    Send("out_of_energy_click", {SelectedLevel()});
}

void Events::RecordMultiplayerDashboardOpen() {
    Send("multi_dashboard_open");
}
void Events::RecordMultiplayerClicked() {
    Send("multiplayer_click");
}
void Events::RecordSagaMapClicked() {
    Send("saga_map_click");
}
void Events::RecordMultiplayerMatchPlayTapped() {
    Send("match_play_tapped_multi");
}
void Events::RecordMultiplayerWaitingScreen() {
    Send("multiplayer_waiting_screen");
}
void Events::RecordMultiplayerWaitingScreenClose(float time_duration) {
    // Sends text with one decimal, so 7.26 goes out as 7.3.
    Send("multiplayer_waiting_screen_close", {{"time_duration", fmt::format("{:.1f}", time_duration)}});
}
void Events::RecordMatchMakingStatus(Text status) {
    Send("match_making_status", {{"status", status}});
}
// Has the same shape as RecordMatchMakingStatus but its own event name, so the two kinds of status
// can be counted apart.
void Events::RecordMatchMakingStatusPhoton(Text status) {
    Send("match_making_status_photon", {{"status", status}});
}
void Events::RecordMultiplayerWaitingNoOpponent(Text action) {
    Send("multiplayer_waiting_screen_no_opp", {{"action", action}});
}

void Events::RecordSourceCoinsEconomyEvent(Text source, int amount) {
    SendEconomy("source_free_coins", {"source", source}, amount);
}
void Events::RecordSourceEnergyEconomyEvent(Text source, int amount) {
    SendEconomy("source_free_energy", {"source", source}, amount);
}
void Events::RecordSinkCoinsEconomyEvent(Text spendOn, int amount) {
    SendEconomy("sink_free_coins", {"spend_on", spendOn}, amount);
}
void Events::RecordSinkEnergyEconomyEvent(Text spendOn, int amount) {
    SendEconomy("sink_free_energy", {"spend_on", spendOn}, amount);
}

void Events::RecordSettingsClick(Text open_from) {
    Send("settings_click", {{"open_from", open_from}});
}
void Events::RecordSoundToggle(bool toggle) {
    Send("sound", {{"set_to", toggle ? "on" : "off"}});
}
void Events::RecordMusicToggle(bool toggle) {
    Send("music", {{"set_to", toggle ? "on" : "off"}});
}
void Events::RecordWhatsappClick(Text open_from) {
    Send("join_fb_click", {{"open_from", open_from}});
}
void Events::RecordStatsClicked() {
    Send("player_stats_click");
}
void Events::RecordMiniLeaderBoard() {
    Send("mini_leader_board_click");
}
void Events::RecordReferFriendClicked() {
    Send("refer_friend_click");
}
void Events::RecordFieldSetup(Text action) {
    Send("field_setup", {{"action", action}});
    // Starts a new count, so the next usage event covers only the movements made after this
    // field_setup event.
    EngineState<MenuFigures>().fieldSetupUseageCount = 0;
}
void Events::RecordFieldSetupUseage() {
    // Reads the count without clearing it; two calls in a row report the same number.
    Send("field_setup_usage", {AsText("movement_count", EngineState<MenuFigures>().fieldSetupUseageCount)});
}
void Events::UpdateFielderSetupUseage() {
    ++EngineState<MenuFigures>().fieldSetupUseageCount;
}
void Events::RecordWelcomeTrigger() {
    Send("welcome_bonus_trigger");
}
void Events::RecordWelcomeOnClick() {
    Send("welcome_bonus_click");
}
void Events::RecordTermsCondnTrigger() {
    Send("terms_updated_trigger");
}
void Events::RecordTermsCondnCLick() {
    Send("terms_updated_click");
}

void Events::RecordGoogleSignInTrigger(Text openFrom) {
    Send("google_sign_in_trigger", {{"open_from", openFrom}});
}
void Events::RecordGoogleSignInClick(Text openFrom) {
    Send("google_sign_in_click", {{"open_from", openFrom}});
}
void Events::RecordGoogleSignInCompleted(Text openFrom) {
    Send("google_sign_in_completed", {{"open_from", openFrom}});
}
void Events::RecordGoogleSignInSkip(Text openFrom) {
    Send("google_sign_in_skip", {{"open_from", openFrom}});
}
void Events::RecordLogoutClicked() {
    Send("logout_click");
}
void Events::RecordLogoutPopUp(Text action) {
    Send("logout_popup", {{"action", action}});
}
void Events::RecordMaintainenc(Text action) {
    Send("server_maintainence", {{"action", action}});
}
void Events::RecordUpdateAvailable(Text action) {
    Send("update_available_popup", {{"action", action}});
}
void Events::RecordNetworkError(Text action, Text openFrom) {
    Send("network_error", {{"action", action}, {"open_from", openFrom}});
}

void Events::RecordSeasonStartPopup(int season_number, Text action) {
    Send("season_start_popup", {AsText("season_number", season_number), {"action", action}});
}
void Events::RecordSeasonEndPopup(int season_number, Text action) {
    Send("season_end_popup", {AsText("season_number", season_number), {"action", action}});
}
void Events::RecordLeagueStartPopup(int league_number, int season_number, Text action) {
    Send("league_start_popup",
         {AsText("league_number", league_number), AsText("season_number", season_number), {"action", action}});
}
void Events::RecordSeasonParticipationReward(int league_number, int jersy, int season_number) {
    Send("Season_participation_reward", {AsText("league_number", league_number), AsText("jersey_number", jersy),
                                         AsText("season_number", season_number)});
}
void Events::RecordSeasonTop10Reward(int jersy, int season_number) {
    Send("season_top10_reward", {AsText("jersey_number", jersy), AsText("season_number", season_number)});
}
// The league that was left is not part of the event; only the one promoted to is sent.
void Events::RecordLeagueUpReward(int /*league_number*/, int promoted_to, int jersy, int season_number) {
    Send("league_up_reward",
         {AsText("promoted_to", promoted_to), AsText("jersey_number", jersy), AsText("season_number", season_number)});
}

// The ids already reported are kept in the preferences, so a restart within the period does not
// report a quest again. A known id returns early; a new one is added to the collection and then
// sent. ResetDailyCollection empties the collection when the period changes.
void Events::RecordQuestCollectableAnalytics(Text objectiveId) {
    const auto sent =
        PlayerPrefWrapper::GetPlayerPrefsStringCollectionAsArray(PlayerPrefKeys::QuestAnalyticsCollection);
    if (std::find(sent.begin(), sent.end(), objectiveId) != sent.end()) return;
    PlayerPrefWrapper::AddPlayerPrefsStringCollection(PlayerPrefKeys::QuestAnalyticsCollection, objectiveId);
    Send("collect_daily_quest_eligible", {{"quest_id", objectiveId}});
}
void Events::ResetDailyCollection(std::int64_t dailyEpochEndTime) {
    // Only ever compared for equality, so the 32 bits of a preference will do after 2038 too.
    const auto endTime = static_cast<int>(dailyEpochEndTime);
    // The end time identifies the period. With 1000 stored, another call with 1000 returns here
    // and keeps the sent ids, while 2000 deletes them and is stored in its place, so each quest
    // can be reported once more. An earlier time counts as a change too.
    if (PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::QuestPrevEndTimeAnalytics) == endTime) return;
    PlayerPrefWrapper::DeletePlayerPrefsKey(PlayerPrefKeys::QuestAnalyticsCollection);
    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefKeys::QuestPrevEndTimeAnalytics, endTime);
}
void Events::CollectDailyQuest(Text quest_id, int completion, int trophies_won) {
    Send("collect_daily_quest",
         {{"quest_id", quest_id}, AsText("completion", completion), AsText("trophies_won", trophies_won)});
}
void Events::CollectWeeklyQuest(int trophies_won) {
    Send("collect_weekly_quest_reward", {{"quest_id", kWeeklyQuestId}, AsText("trophies_won", trophies_won)});
}

void Events::RecordEnterReferalCode() {
    Send("referral_code_enter_click");
}
void Events::RecordReferalCodeStatus(bool success) {
    Send("referral_code_enter_status", {{"status", success ? "success" : "fail"}});
}
void Events::RecordReferalCodeCopy() {
    Send("referral_code_share");
}

void Events::RecordBranchAttribution(const AnalyticsParameters& dictProperties) {
    const auto sink = AnalyticsManager::instance;
    // The order of the two tests matters. Without a manager the || stops before the exchange, so
    // the run's one chance is not used up and a later call can still send. Otherwise the exchange
    // sets the flag and returns its old value: false lets the first call pass, true turns later
    // ones away.
    if (!sink || std::exchange(EngineState<MenuFigures>().isBranchEventTriggered, true)) return;
    // The first push blanks every link property, the second fills those that this link has.
    sink->isGameOpenThroughBranchLink = true;
    // Has to come before branchPropertiesDict is assigned, because LinkProperties returns the
    // blanks only while that is unset.
    sink->UpdateUserProperties();
    sink->branchPropertiesDict = dictProperties;
    sink->UpdateUserProperties();

    AnalyticsParameters parameters{{"install_time", AnalyticsManager::InstallTime()}};
    parameters.insert(parameters.end(), dictProperties.begin(), dictProperties.end());
    Send("branch_event", parameters);
}

void Events::RecordNotification(int id) {
    Send("notification_clicked", {AsText("id", id)});
}
void Events::TestAnalyticsEvent() {
    Send("test_analytics_event");
}

}  // namespace brix
