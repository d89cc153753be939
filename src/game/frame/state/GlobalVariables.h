#pragma once

#include <string>

#include "game/frame/state/AdLocationsRewarded.h"
#include "game/frame/state/GameMode.h"

namespace brix {

/// The state that outlives scenes. Nothing resets it: the code that leads into a scene sets what that scene reads.
class GlobalVariables {
public:
    GlobalVariables() = delete;

    static bool GetIsSinglePlayer() { return CURRENT_GAME_MODE == GameMode::SinglePlayer; }
    /// In single player the local player always bats; the other modes leave that to the match.
    static void SetGameMode(GameMode gameMode);
    static bool IsPlayingBowlingTutorial();
    static void SetIsLocalPlayerBatting(bool isBatting) { IsLocalPlayerBatting = isBatting; }
    /// The season, from 0, that a jersey belongs to; -1 for an unknown jersey.
    static int GetSeasonFromJerseyId(int jerseyId);

    // Career.
    static constexpr int kBowlingTutorialLevelIndex = 3;
    static inline int CurrentSelectedLevelIndex = 0;
    static inline int HighestUnlockedLevelIndex = 0;
    static inline int LastHighestPlayedLevelIndex = 0;
    static constexpr int TotalLevelsInGame = 50;
    static constexpr int LevelsPerMapPage = 5;
    static inline bool HasUserFinishedAnyLevel = false;
    static inline bool UnlockAllLevels = false;

    // This run.
    static inline int MatchCountThisSession = 0;
    static inline int MatchCountMultiplayerThisSession = 0;
    static inline int coinSaveCount = 0;   ///< Wickets saved with coins in this match.
    static inline int videoSaveCount = 0;  ///< Wickets saved with a video in this run.
    static inline AdLocationsRewarded desiredReward = AdLocationsRewarded::None;
    static constexpr int livesRewardedOnWatchAd = 2;
    static inline bool receivedFirebaseConfig = false;
    static inline bool isAdressableInitlized = false;

    // The match.
    static inline GameMode CURRENT_GAME_MODE = GameMode::None;  ///< Change it through `SetGameMode`.
    static inline bool IsLocalPlayerBatting = false;
    static inline int GlobalBowlerType = 0;  ///< A `BowlerDataType` value.
    static constexpr int FIELDER_COUNT = 6;
    static constexpr float TimeTillDefaulDelivery = 5.0f;  ///< Seconds.
    static inline float SwipeThreshold = 0.03f;
    static inline float DriveRangePullSide = 15.0f;  ///< Degrees.
    static inline float DriveRangeCutSide = 15.0f;   ///< Degrees.
    static inline std::string status;

    // Two-player matches.
    static inline std::string room_Id = "0000";
    static inline bool isPrematchTransitionScreenCompleted = false;
    static inline bool isMultiplayerGameSceneReady = false;
    static inline bool hasOpponentLeft = false;
    static inline bool isGamePlayed = false;                ///< Since the leaderboard was last shown.
    static inline std::string MultiplayerGameResult = "0";  ///< One of `HalvaneConfig::GAME_RESULT_*`.
    static inline int RewardTrophy = 0;
    static inline bool isLeaderBoardAnimationDone = false;
    static inline bool isLeaderboardLeagueChecked = false;

    // Tutorials; times in seconds.
    static inline int onboardingStartStage = 1;
    static constexpr int onboardingMaxStages = 8;
    static constexpr float duration5_1 = 1.0f;
    static constexpr float duration5_2 = 1.0f;
    static constexpr float cameraDelay = 0.6f;
    static inline int onboardingBowlingStartStage = 1;
    static inline bool pauseOnCurrentStage = false;
    static inline int pauseOnCurrentStage_divider = 2;

    // Where the player comes from, and what the next scene may skip.
    static inline bool StartWithSagaMode = false;
    static inline bool IsPlayerComingFromFirstTimeOnboarding = false;
    static inline bool IsPlayerComingFromBowlingOnboarding = false;
    static inline bool IsPlayerComingFromMultiPlayerGame = false;
    static inline bool IsPlayerComingFromAuthScreen = false;
    static inline bool SkipCareermapMvpStep1 = false;
    static inline bool SkipMvpOnboardingStep2 = false;

    // Account and server.
    static constexpr int DataMigrationVersion = 1;
    static inline bool IsMigrationHappened = false;
    static inline bool PutMaintainenceOff = false;
    static inline bool ismaintainenceOn = false;
    static inline bool IsPlayerDoingSignOut = false;
    static inline bool IsPlayerInAuthPage = false;
    static inline std::string userShortGoogleName;
    static inline std::string userGoogleFullName;
    static inline std::string dummyReferralCode;  ///< From the settings file.
};

}  // namespace brix
