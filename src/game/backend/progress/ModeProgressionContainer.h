#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace brix {

namespace proto {
class OfflineGameProgress;
class OnboardingInfo;
}  // namespace proto

/// The last completed step of the multiplayer onboarding; `Step8` means that it is finished.
enum class MvpTutorialStep { Step1 = 0, Step2, Step3, Step4, Step5, Step6, Step7, Step8 };

struct MvpOnbaordingProgression {
    MvpTutorialStep currentMvpTutorialStep = MvpTutorialStep::Step1;
    MvpTutorialStep debugCurrentMvpTutorialStep = MvpTutorialStep::Step2;  ///< Reported while simulating.
};

/// The backend's copy of the career progress; after the merge, the merged progress.
struct ServerProgressionlevel {
    bool battingOnboardingDone = false;
    int highestUnlockedLevel = 0;
    bool isWelcomePackOnboardingDone = false;
    std::int64_t coin = 0;
    int energy = 0;
    std::map<int, int> serverProgressLevelInfo;  ///< Stars by level index.
    std::string playerid;

    /// Takes the backend's record, leaving out levels that do not exist and stars that cannot be won.
    void InitServerProgressionlevel(const std::string& playerId, const proto::OfflineGameProgress& progress);
};

/// Keeps the career, which can be played offline, in step with the backend: it merges the two copies at sign-in and
/// uploads each change afterwards. Uploads are not repeated; the next merge makes up for lost ones.
class ModeProgressionContainer {
public:
    MvpOnbaordingProgression onbaordingProgression;
    ServerProgressionlevel serverProgressionlevel;
    bool offlineDataSyncDone = false;  ///< This sign-in's merge is over, or there will be none.

    /// The merge, for an account that exists.
    void InitModeprogressionContainer(const std::string& playerId, const proto::OnboardingInfo& onboardingInfo,
                                      const proto::OfflineGameProgress& progress);
    /// Gives progress that belongs to nobody yet to this player.
    void UpdatePlayerOnOnChekOfflineData(const std::string& playerid);

    bool IsOfflineDataSyncDone() const { return offlineDataSyncDone; }
    void SetOfflineProgressSyncDone(bool status) { offlineDataSyncDone = status; }
    bool GetIsWelcomePackOnboardingDone() const { return serverProgressionlevel.isWelcomePackOnboardingDone; }
    /// The index of the first level that has not been won, or of the last level.
    static int GetHighestunlockLevel();

    MvpTutorialStep GetCurrentCompletedMvpOnboardingStep();
    /// Records a completed step. Steps only move forward.
    void UpdateMvpOnboardingDataToServer(MvpTutorialStep step);

    static void UpdateOfflineProgressDataToServer();
    static void UpdateOfflineLevelDataToServer();
    static void UpdateCurencyToServer();
    static void UpdateOfflineEnergyDataToServer();
    /// Uploads the tutorial and welcome-pack flags as they stand a moment from now.
    static void UpdateOfflineOnboarding();

private:
    void CheckOfflineDataAndUpdateIfNeeded();
    void MergeIntoLocalProgress();
    void ReplaceLocalProgress();
    void StoreOnboardingFlags(bool isWelcomePackWaiting) const;
};

}  // namespace brix
