#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/frame/state/GameResult.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {

class Payload;

/// Keeps the score and applies the rules that end a wicket, an over and an innings. There is one score at a time, so
/// all of it is static and outlives the match scene.
class ScoreTracker : public Component {
public:
    static constexpr char RUNS_KEY[] = "R";
    static constexpr char WICKETS_KEY[] = "W";
    static constexpr int ballsPerOver = HalvaneConfig::MAX_BALLS_PER_OVER;
    static constexpr int kNotBowled = -1;
    /// The payloads of EVENT_WICKET_LOST.
    static constexpr int kPlayer1 = 1;
    static constexpr int kPlayer2 = 0;

    /// The outcome of each ball by its place in the over.
    using OverHistory = std::array<int, ballsPerOver>;
    using Scorecard = std::map<std::string, int>;
    static constexpr OverHistory kEmptyOver{kNotBowled, kNotBowled, kNotBowled, kNotBowled, kNotBowled, kNotBowled};

    static inline int maxWickets = 10;
    static inline int maxOvers = 50;
    /// Counts down: 2 in the first innings, 1 in the second, 0 after both.
    static inline int currentInnings = 2;
    static inline int target = 0;
    static inline int totalBallsFaced = 0;

    // The score as it stood at the start of the current delivery.
    static inline int confirmedTeamRuns = 0;
    static inline int confirmedTeamWickets = 0;
    static inline int confirmedOverallBallsCompleted = 0;
    static inline int confirmedLastBallOutcome = 0;

    // The running score.
    static inline int interimTeamRuns = 0;
    static inline int interimTeamWickets = 0;
    static inline int interimOverallBallsCompleted = 0;
    static inline int interimLastBallOutcome = 0;
    /// The ball has hit the stumps in this delivery, and the outcome has not been counted yet.
    static inline bool isWicketOut = false;

    static inline bool isPlayer1OnStrike = false;
    static inline int runs_Player1 = 0;
    static inline int runs_Player2 = 0;
    static inline OverHistory runsPerBallHistory = kEmptyOver;
    /// Not cleared at the end of an over.
    static inline OverHistory runsPerBallInningsHistory = kEmptyOver;

    // For the post-match screen.
    static inline Scorecard localPlayer;
    static inline Scorecard OpponentPlayer;
    static inline std::vector<std::string> localPlayerBowlData;
    static inline std::vector<std::string> opponentPlayerBowlData;

    // For analytics.
    static inline int connection_Count = 0;
    static inline int miss_Count = 0;
    static inline int six_Count = 0;
    static inline int four_Count = 0;
    static inline int out_Count = 0;
    static inline int local_runs = 0;
    static inline int opponent_runs = 0;
    static inline int totalBallsFacedLocalPlayer = 0;
    static inline int totalBallsDelivered = 0;
    static inline float joystickMovementDownTimer = 0;
    static inline int joystickMovementDownCount = 0;

    static bool IsSecondInning() { return currentInnings == 1; }
    static bool IsSecondInningComplete() { return currentInnings <= 0; }
    static bool IsFirstballFirstInnings() { return !IsSecondInning() && totalBallsFaced == 0; }
    /// The first innings is over, and the two sides have not swapped roles yet.
    static bool IsBetweenInnings();
    /// In the first innings of a two-player match, the runs scored.
    static int GetTargetLeft();
    static int GetBallsLeft();
    static int GetOversCompleted() { return interimOverallBallsCompleted / ballsPerOver; }
    static int GetBallsCompletedInCurrentOver(int overallBallsCompleted = interimOverallBallsCompleted) {
        return overallBallsCompleted - GetOversCompleted() * ballsPerOver;
    }
    static float GetTeamCurrentRR();
    static int GetTotalBallsDelivered() { return connection_Count + miss_Count; }
    /// As the local player sees it.
    static GameResult GetGameResult();

    /// A saved wicket. The ball still counts.
    static void ReverseWicketLoss() { --interimTeamWickets; }
    /// Writes the scorecard of the side that is batting.
    static void UpdatePostMatchScorecard();
    static void UpdateEachBallData(std::string text);
    static void ResetPlayerBowlData();
    static void CleanPlayerData();
    /// Takes the limits, and in the career the starting score, from the level or the two-player settings.
    static void SetGameRules();
    static void Trigger_Quest_End_Of_Innings();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void StartInnings();
    static void StartDelivery(const Payload& batterScore);
    static void ScoreOutcome(int outcome);
    static void CountForAnalytics(int outcome);
    static void CheckForEnds(int outcome);
    static void TriggerInningsEnd();

    static inline bool didLocalPlayerBatFirst = false;
};

}  // namespace brix
