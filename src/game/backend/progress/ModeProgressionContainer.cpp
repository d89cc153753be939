/*
 * Reconciles the progress stored on this device with the backend's copy, then uploads the result.
 * InitModeprogressionContainer sets the order: take a snapshot of the reply, merge it into the
 * local data or let it replace them, store the onboarding flags, upload everything. The playerid
 * in the local data names their owner and decides between merging and replacing. Later changes go
 * up in parts through UpdateProgressToServer, which sends nothing while the data have no owner.
 */
#include "game/backend/progress/ModeProgressionContainer.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/economy/StoreManager.h"
#include "proto/account.pb.h"

namespace brix {
namespace {

constexpr float kOnboardingUploadDelay = 0.1f;

PlayerData& LocalData() {
    return PlayerDataManager2::Instance()->playerData;
}
// An id made up of spaces counts as no owner too.
bool IsLocalDataUnowned() {
    return StringExtensions::Trim(LocalData().playerid).empty();
}
int LocalCoins() {
    return StoreManager::GetBalance(StoreManager::COINS_ITEM_ID);
}
int LocalLives() {
    return LivesManager::Instance()->getCurrentLives();
}
bool IsSet(PlayerPrefKeys flag) {
    return PlayerPrefWrapper::GetPlayerPrefsBool(flag, false);
}

// Sets an absolute balance by emptying it first and then giving the amount. Clamping in 64 bits
// before the cast keeps a huge figure from wrapping: it becomes the store's maximum, and a
// negative one becomes 0.
void SetLocalCoins(std::int64_t coins) {
    const std::int64_t maximum = StoreManager::GetMaxBalance(StoreManager::COINS_ITEM_ID);
    StoreManager::ResetBalance(StoreManager::COINS_ITEM_ID);
    StoreManager::Give(StoreManager::COINS_ITEM_ID, static_cast<int>(std::clamp<std::int64_t>(coins, 0, maximum)));
}

/// The local progress, as much of it as the mode carries.
proto::OfflineGameProgress LocalProgress(ProgressUpdateMode mode) {
    // ALL switches on every part, any other mode just its own: COIN fills in the coins and leaves
    // the remaining fields unset.
    const auto carries = [mode](ProgressUpdateMode part) { return mode == part || mode == ProgressUpdateMode::ALL; };
    proto::OfflineGameProgress progress;
    if (carries(ProgressUpdateMode::COIN)) progress.set_coins(LocalCoins());
    if (carries(ProgressUpdateMode::ENERGY)) progress.set_energy(LocalLives());
    if (carries(ProgressUpdateMode::ONBOARING)) {
        progress.set_battingonboardingdone(IsSet(PlayerPrefKeys::OnboardingStatus));
        progress.set_onboardingwelcomepack(IsSet(PlayerPrefKeys::IsRewarded));
    }
    if (carries(ProgressUpdateMode::LEVELS)) {
        progress.set_highestunlockedlevel(ModeProgressionContainer::GetHighestunlockLevel());
        for (int level = 0; level < GlobalVariables::TotalLevelsInGame; ++level) {
            const int stars = LocalData().levelStats[level].GetStarsAchieved();
            if (stars == 0) continue;
            proto::LevelInfo& info = *progress.add_levelinfo();
            info.set_id(level);
            info.set_star(stars);
        }
    }
    return progress;
}

void UpdateProgressToServer(ProgressUpdateMode mode) {
    // A skipped upload is not queued. The next one with a mode that covers the same part makes up
    // for it, because LocalProgress reads the current state each time.
    if (GlobalVariables::ismaintainenceOn || !HalvaneUtils::IsNetworkAvailable() || !HalvaneApiWrapper::HasApiRoot() ||
        IsLocalDataUnowned() || !AccountLoginManager::Instance->IsPlayerSignedInToAccount()) {
        return;
    }
    proto::RequestUpdateGameProgress request;
    *request.mutable_offlinegameprogress() = LocalProgress(mode);
    request.set_updatemode(static_cast<int>(mode));
    HalvaneApiWrapper::API.PlayerInformation.RequestSyncOfflineProgress(request.SerializeAsString())
        .OnReceiveStringResponse(Unowned([](const Reply& reply) {
            if (!reply.status) HalvaneUtils::Log("The progress upload failed: " + reply.message);
        }));
}

}  // namespace

void ServerProgressionlevel::InitServerProgressionlevel(const std::string& playerId,
                                                        const proto::OfflineGameProgress& progress) {
    *this = {.battingOnboardingDone = progress.battingonboardingdone() == 1,
             .highestUnlockedLevel = progress.highestunlockedlevel(),
             .isWelcomePackOnboardingDone = progress.onboardingwelcomepack() == 1,
             .coin = progress.coins(),
             .energy = progress.energy(),
             .playerid = playerId};
    for (const proto::LevelInfo& level : progress.levelinfo()) {
        // These ids later index levelStats, so one outside the game's levels must not get into the
        // map.
        if (level.id() < 0 || level.id() >= GlobalVariables::TotalLevelsInGame) continue;
        int& stars = serverProgressLevelInfo[level.id()];
        // A new entry starts at 0, and the count held so far is the lower bound, so a repeated
        // level keeps its best result: 2 followed by 1 stays 2, and 5 becomes 3.
        stars = std::clamp(level.star(), stars, LevelStats::kMaxStars);
    }
}

void ModeProgressionContainer::InitModeprogressionContainer(const std::string& playerId,
                                                            const proto::OnboardingInfo& onboardingInfo,
                                                            const proto::OfflineGameProgress& progress) {
    // A step id outside the known range ends up at the nearer end, Step1 or Step8.
    onbaordingProgression.currentMvpTutorialStep =
        std::clamp(static_cast<MvpTutorialStep>(onboardingInfo.mvponboardingcompletedid()), MvpTutorialStep::Step1,
                   MvpTutorialStep::Step8);
    // `IsRewarded` is set as soon as the pack is shown, so it does not prove that the pack was collected.
    const bool isWelcomePackWaiting = LocalData().playerid == playerId && !IsSet(PlayerPrefKeys::IsRewardCollected) &&
                                      PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::CoinReward, 0) > 0;
    // isWelcomePackWaiting has to be worked out before the sync below, which sets the local
    // playerid to the snapshot's. After that the comparison of owners would match for everyone.
    serverProgressionlevel.InitServerProgressionlevel(playerId, progress);
    CheckOfflineDataAndUpdateIfNeeded();
    StoreOnboardingFlags(isWelcomePackWaiting);
    // Comes after the merge, so that the backend receives the combined progress and not the state
    // before it.
    UpdateOfflineProgressDataToServer();
    offlineDataSyncDone = true;
}

void ModeProgressionContainer::CheckOfflineDataAndUpdateIfNeeded() {
    ServerProgressionlevel& snapshot = serverProgressionlevel;
    // Local data without an owner, or owned by the player who has signed in, are merged. Data of a
    // different player are replaced, so that no stars pass from one account to another.
    if (IsLocalDataUnowned() || LocalData().playerid == snapshot.playerid) {
        MergeIntoLocalProgress();
    } else {
        ReplaceLocalProgress();
    }
    snapshot.coin = LocalCoins();
    snapshot.energy = LocalLives();
    // Level 1 opens only once level 0 has been crossed, so whoever has reached it counts as done
    // with the batting onboarding, whatever the flags say.
    if (snapshot.highestUnlockedLevel >= 1) snapshot.battingOnboardingDone = true;
    // Must come after the merge, which tests for missing ownership itself and would otherwise take
    // the wrong branch.
    LocalData().playerid = snapshot.playerid;
    PlayerDataManager2::Instance()->SaveData();
}

void ModeProgressionContainer::MergeIntoLocalProgress() {
    ServerProgressionlevel& snapshot = serverProgressionlevel;
    for (const auto& [level, stars] : snapshot.serverProgressLevelInfo) {
        // Can only add stars: 3 local against 1 from the backend stays 3, while 1 against 2
        // becomes 2.
        LocalData().levelStats[level].UpdateObjectiveStatus(stars);
    }
    // Progress without an owner adopts the backend's coins if they are more, so 300 local against
    // 500 gives 500, and gets a full refill if it has fewer lives. For a returning owner the
    // device wins: coins and lives stay, and the local flags overwrite the snapshot's.
    if (IsLocalDataUnowned()) {
        if (LocalCoins() < snapshot.coin) SetLocalCoins(snapshot.coin);
        if (LocalLives() < snapshot.energy) LivesManager::Instance()->refillAllLives();
    } else {
        snapshot.battingOnboardingDone = IsSet(PlayerPrefKeys::OnboardingStatus);
        snapshot.isWelcomePackOnboardingDone = IsSet(PlayerPrefKeys::IsRewarded);
    }
    // Recomputed from the merged stars, since either side may have contributed levels that the
    // other lacked.
    snapshot.highestUnlockedLevel = GetHighestunlockLevel();
}

void ModeProgressionContainer::ReplaceLocalProgress() {
    const ServerProgressionlevel& snapshot = serverProgressionlevel;
    // First, so that the save which the coins cause never holds one account's stars under the other's id.
    LocalData().playerid = snapshot.playerid;
    for (int level = 0; level < GlobalVariables::TotalLevelsInGame; ++level) {
        const auto known = snapshot.serverProgressLevelInfo.find(level);
        // A level that the snapshot doesn't list but that lies below the highest unlocked one gets
        // just enough stars to count as crossed. With a highest level of 3, that applies to levels
        // 0, 1 and 2.
        const int leastStars = level < snapshot.highestUnlockedLevel ? HalvaneConfig::STARS_FOR_CROSSING_A_LEVEL : 0;
        // Emptied first, because UpdateObjectiveStatus never removes a star and the previous
        // owner's would remain.
        LevelStats& stats = LocalData().levelStats[level] = {};
        stats.UpdateObjectiveStatus(known != snapshot.serverProgressLevelInfo.end() ? known->second : leastStars);
    }
    SetLocalCoins(std::max<std::int64_t>(HalvaneConfig::DEFAULT_COIN_BALANCE, snapshot.coin));
}

void ModeProgressionContainer::StoreOnboardingFlags(bool isWelcomePackWaiting) const {
    using enum PlayerPrefKeys;
    // A finished welcome pack implies finished batting onboarding, so it is tested first and sets
    // both flags.
    if (serverProgressionlevel.isWelcomePackOnboardingDone) {
        PlayerPrefWrapper::SetPlayerPrefsBool(IsRewarded, true);
        PlayerPrefWrapper::SetPlayerPrefsBool(OnboardingStatus, true);
        // The pack was shown on this device but its coins are still to be collected, so CoinReward
        // must survive.
        if (isWelcomePackWaiting) return;
        PlayerPrefWrapper::DeletePlayerPrefsKey(CoinReward);
        PlayerPrefWrapper::SetPlayerPrefsBool(IsRewardCollected, true);
        LivesManager::Instance()->ResumeRegeneration();
    } else if (serverProgressionlevel.battingOnboardingDone) {
        PlayerPrefWrapper::SetPlayerPrefsBool(OnboardingStatus, true);
        PlayerPrefWrapper::DeletePlayerPrefsKey(IsRewardCollected);
        // Puts the pack's coins up for collection. With IsRewardCollected gone, a later start for
        // the same player sees the pack as waiting.
        PlayerPrefWrapper::SetPlayerPrefsInt(CoinReward, HalvaneConfig::STARTING_COIN_BALANCE);
    } else {
        // Neither stage is done, so flags that a previous player may have left on the device are
        // removed and onboarding begins afresh.
        for (const auto key : {OnboardingStatus, IsRewarded, IsRewardCollected, CoinReward}) {
            PlayerPrefWrapper::DeletePlayerPrefsKey(key);
        }
    }
}

void ModeProgressionContainer::UpdatePlayerOnOnChekOfflineData(const std::string& playerid) {
    // Claims only data without an owner. Overwriting an existing id would hide from the later sync
    // that the progress belongs to someone else.
    if (!LocalData().playerid.empty()) return;
    LocalData().playerid = playerid;
    PlayerDataManager2::Instance()->SaveData();
}

int ModeProgressionContainer::GetHighestunlockLevel() {
    int level = 0;
    // Stops at the first level that isn't crossed, so later stars don't count: with levels 0, 1
    // and 3 crossed, the result is 2. The bound keeps the result a valid index; with 10 levels all
    // crossed it is 9.
    while (level < GlobalVariables::TotalLevelsInGame - 1 &&
           LocalData().levelStats[level].GetStarsAchieved() >= HalvaneConfig::STARS_FOR_CROSSING_A_LEVEL) {
        ++level;
    }
    return level;
}

MvpTutorialStep ModeProgressionContainer::GetCurrentCompletedMvpOnboardingStep() {
    // Skipping takes precedence over the simulation. It also stores Step8, after which
    // UpdateMvpOnboardingDataToServer no longer sends any earlier step.
    if (HalvaneConfig::SKIP_MVP_ONBOARDING)
        return onbaordingProgression.currentMvpTutorialStep = MvpTutorialStep::Step8;
    if (HalvaneConfig::ENABLE_MVP_ONBOARDING_SIMULATION) return onbaordingProgression.debugCurrentMvpTutorialStep;
    return onbaordingProgression.currentMvpTutorialStep;
}

void ModeProgressionContainer::UpdateMvpOnboardingDataToServer(MvpTutorialStep step) {
    if (step != MvpTutorialStep::Step2 && HalvaneConfig::SKIP_MVP_ONBOARDING) {
        onbaordingProgression.debugCurrentMvpTutorialStep = step;
    }
    // Steps never go back: at Step5 a report of Step3 is ignored, while Step5 itself is sent
    // again.
    if (step < onbaordingProgression.currentMvpTutorialStep) return;
    onbaordingProgression.currentMvpTutorialStep = step;
    if (!HalvaneApiWrapper::HasApiRoot()) return;

    proto::OnboardingInfo info;
    info.set_mvponboardingcompletedid(static_cast<int>(step));
    HalvaneApiWrapper::API.PlayerInformation.RequestUpdateMvpOnboarding(info.SerializeAsString())
        .OnReceiveStringResponse(Unowned([](const Reply& reply) {
            if (reply.status) UpdateOfflineLevelDataToServer();
        }));
}

void ModeProgressionContainer::UpdateOfflineProgressDataToServer() {
    UpdateProgressToServer(ProgressUpdateMode::ALL);
}

void ModeProgressionContainer::UpdateOfflineLevelDataToServer() {
    UpdateProgressToServer(ProgressUpdateMode::LEVELS);
}

void ModeProgressionContainer::UpdateCurencyToServer() {
    UpdateProgressToServer(ProgressUpdateMode::COIN);
}

void ModeProgressionContainer::UpdateOfflineEnergyDataToServer() {
    UpdateProgressToServer(ProgressUpdateMode::ENERGY);
}

void ModeProgressionContainer::UpdateOfflineOnboarding() {
    // The flags are read when the delay has passed, not at the call, so changes made in between
    // are included.
    HalvaneUtils::DelayedCallback(kOnboardingUploadDelay,
                                  Unowned([] { UpdateProgressToServer(ProgressUpdateMode::ONBOARING); }));
}

}  // namespace brix
