/*
 * Declares the static functions through which game code reports its events, grouped by the part of
 * the game they belong to. Some send at once, while others only change a count, a flag or a stored
 * id that a later sender uses. Order matters between such pairs: fielder movements are counted
 * before their usage event, a placement is armed before its impression arrives, and the daily
 * collection is reset before quests of a new period are recorded. Season and league totals, level
 * unlocks and economy events also refresh the user properties.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/state/AdLocationsRewarded.h"
#include "game/frame/state/GameResult.h"
#include "game/frame/state/ShotType.h"
#include "game/services/analytics/AnalyticsValues.h"

namespace brix {

// A declaration is enough here, as the header uses the type only inside a reference to a vector;
// code that builds such a list needs the full definition.
struct AnalyticsParameter;

/// The catalogue of analytics events: one sender an event, and the collectors that match components fill for the
/// match-end events. All are static and can be called at any time; without an AnalyticsManager nothing is sent.
class AllAnalyticsManager {
public:
    using Text = const std::string&;

    // Nothing is kept per instance, so creating one is made a compile error.
    AllAnalyticsManager() = delete;

    /// A delivery button was pressed for the current ball.
    static inline bool analyticsOnSelectedBowlingInput = false;
    // One variable for the whole program. It keeps its value from match to match until it is
    // written again, so false can be relied on only before the first write.
    static inline bool analyticsIsBattingFirst = false;

    // People properties.
    static void RecordUserProperties();
    // Call it once a season: the stored total changes with each call, and nothing here detects a
    // repeat.
    static void UpdateSeasonsTotal();
    // Follows the same pattern as UpdateSeasonsTotal, with a stored total of its own.
    static void UpdateLeagueTotal();

    // Session and loading.
    static void SessionTrackerApplicationPause(bool isPaused);
    // Calls RecordInstall too, so the first session brings the install event with it.
    static void RecordSessionStartedEvent();
    static void RecordSessionEndedEvent();
    // May be called repeatedly; a stored key stops the calls after the first.
    static void RecordInstall();
    // Call the loading senders while the init scene or the saga map is current, as they send
    // nothing elsewhere.
    static void RecordLoadingStarted();
    static void RecordLoadingProgress(Text step, Text time_duration);
    static void RecordLoadingCompleted(Text time_duration);

    // Tutorials.
    static void RecordBattingTutorialStart(int level);
    // Takes the duration as a number and rounds it, whereas TutorialBowlingEnd and the loading
    // senders take text that is already formatted.
    static void RecordBattingTutorialEnd(int level, float time);
    static void TutorialBowlingStart();
    static void TutorialBowlingEnd(Text time_duration, bool first_input_wicket, Text bowling_input, Text bowling_type);
    static void RecordReplayTutorialClick();
    static void RecordMultiplayerBoarding(Text onboardingStep);

    // Career map and career match.
    static void RecordDashboardOpen();
    // The level is sent as given, so an index that counts from 0 must be converted by the caller.
    static void RecordLevelClick(int level);
    static void RecordLevelUnlock(int level);
    static void RecordMatchPlayTrigger();
    static void RecordMatchPlayTapped(int level);
    static void RecordOutOfEnergyTrigger();
    static void RecordOutOfEnergyClick();
    static void RecordGamePauseClicked();
    static void RecordGamePausePopup(Text action);
    static void RecordOverChangePopup(Text action);
    static void RecordUmpireDecisionPopup(Text action);
    static void RecordMatchResultPopup(Text action);
    static void RecordMatchCompleted(int level, bool win, int stars);
    static void SetCurrentShotTypeCode(ShotType shotType);
    static void SetCurrentDeliveryType(Text deliveryKey);
    static void UpdateMatchEndEventOutcome(int outcome, bool isWicketOut);

    // Two-player match.
    static void RecordMultiplayerDashboardOpen();
    static void RecordMultiplayerClicked();
    static void RecordSagaMapClicked();
    static void RecordMultiplayerMatchPlayTapped();
    static void RecordMultiplayerWaitingScreen();
    static void RecordMultiplayerWaitingScreenClose(float time_duration);
    static void RecordMatchMakingStatus(Text status);
    static void RecordMatchMakingStatusPhoton(Text status);
    static void RecordMultiplayerWaitingNoOpponent(Text action);
    static void RecordMultiplayerMatchStart();
    static void RecordTossWonInput(Text selection);
    static void RecordTossLostInput(Text selection);
    static void RecordInningsChangePopup(PopupActionType popupActionType, InningsSelectionType inningsSelectionType =
                                                                              InningsSelectionType::not_required);
    static void RecordMatchResultMultiplayer(PopupActionType popupActionType);
    static void RecordMultiplayerMatchCompleted(GameResult gameResult);
    static int GetTrophyByResult(GameResult gameResult);
    static void UpdateInningsEndReason(InningsEndReason inningsEndReason, bool force = false);
    static void UpdateMultiplayerBowlingType(BowlingType bowlingType);
    static void UpdateBowlingSwipeCount();
    static void UpdateMultiplayerBowlingInput(int key);
    static void UpdateMatchResultReason(bool inOpponentLeft, bool inNetworkError);

    // Economy. An amount of 0 sends nothing.
    static void RecordSourceCoinsEconomyEvent(Text source, int amount);
    static void RecordSourceEnergyEconomyEvent(Text source, int amount);
    // The amount is not negated for a sink; the event name alone marks it as spending, and the
    // cause goes out as spend_on instead of source.
    static void RecordSinkCoinsEconomyEvent(Text spendOn, int amount);
    static void RecordSinkEnergyEconomyEvent(Text spendOn, int amount);

    // Rewarded videos. The impression senders only arm: the event goes out with the ad kit's next impression.
    static void RecordSavewicketImpression();
    // Replaces a save wicket arming that is still waiting, and the other way round; only the last
    // one gets the impression.
    static void RecordOutOfEnergyImpression();
    // Sends the network and revenue of this placement's last impression and then clears them;
    // without an impression the defaults are sent.
    static void RecordSaveWicketConversion();
    static void RecordOutOfEnergyConversion();
    // GenericAdManager2 sends this itself when a video fails to show, so callers of ShowRewardedAd
    // need not. It is not sent when ShowRewardedAd returns early for want of a network.
    static void RecordNoAdsAvailable(AdLocationsRewarded placement);

    // Menus.
    static void RecordSettingsClick(Text open_from);
    // Pass the state after the change, as it goes out under set_to.
    static void RecordSoundToggle(bool toggle);
    static void RecordMusicToggle(bool toggle);
    static void RecordWhatsappClick(Text open_from);
    static void RecordStatsClicked();
    static void RecordMiniLeaderBoard();
    static void RecordReferFriendClicked();
    // Clears the movement count, so send the usage event first if the count is still wanted.
    static void RecordFieldSetup(Text action);
    static void RecordFieldSetupUseage();
    // Only counts one movement; RecordFieldSetupUseage sends the number.
    static void UpdateFielderSetupUseage();
    static void RecordWelcomeTrigger();
    static void RecordWelcomeOnClick();
    static void RecordTermsCondnTrigger();
    static void RecordTermsCondnCLick();

    // Account.
    static void RecordGoogleSignInTrigger(Text openFrom);
    static void RecordGoogleSignInClick(Text openFrom);
    static void RecordGoogleSignInCompleted(Text openFrom);
    static void RecordGoogleSignInSkip(Text openFrom);
    static void RecordLogoutClicked();
    static void RecordLogoutPopUp(Text action);
    static void RecordMaintainenc(Text action);
    static void RecordUpdateAvailable(Text action);
    static void RecordNetworkError(Text action, Text openFrom);

    // Leagues and seasons.
    static void RecordSeasonStartPopup(int season_number, Text action);
    static void RecordSeasonEndPopup(int season_number, Text action);
    static void RecordLeagueStartPopup(int league_number, int season_number, Text action);
    static void RecordSeasonParticipationReward(int league_number, int jersy, int season_number);
    static void RecordSeasonTop10Reward(int jersy, int season_number);
    // league_number is accepted but not sent.
    static void RecordLeagueUpReward(int league_number, int promoted_to, int jersy, int season_number);

    // Quests.
    /// At most once a quest in a daily period.
    static void RecordQuestCollectableAnalytics(Text objectiveId);
    // Pass the end of the current daily period. The same value again has no effect, so it can be
    // called as often as the time is received.
    static void ResetDailyCollection(std::int64_t dailyEpochEndTime);
    // Sends on each call, unlike RecordQuestCollectableAnalytics, so call it once for each
    // collected reward.
    static void CollectDailyQuest(Text quest_id, int completion, int trophies_won);
    static void CollectWeeklyQuest(int trophies_won);

    // Referrals, links and notifications.
    static void RecordEnterReferalCode();
    static void RecordReferalCodeStatus(bool success);
    static void RecordReferalCodeCopy();
    /// Once a run.
    static void RecordBranchAttribution(const std::vector<AnalyticsParameter>& dictProperties);
    static void RecordNotification(int id);
    static void TestAnalyticsEvent();
};

}  // namespace brix
