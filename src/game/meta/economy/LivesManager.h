#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "game/frame/scenes/Singleton.h"

namespace brix {

namespace LMConfig {
inline constexpr int TOTAL_LIFE_SLOTS = 10;
inline constexpr int BASIC_LIFE_SLOTS = 0;  ///< A new player's lives, until the welcome pack.
inline constexpr int REFILL_LIFE_SECONDS = 600;
inline constexpr int UNLIMITED_LIVES_SECONDS = 30;
inline constexpr int UNLIMITED_LIVES_SECONDS_1_DAY = 86400;
inline constexpr int UNLIMITED_LIVES_SECONDS_7_DAY = 604800;
inline constexpr int UNLIMITED_LIVES_SECONDS_30_DAY = 2592000;
inline constexpr int MAX_EXTRA_LIFE_SLOTS = 2;
inline constexpr char TEXT_FULL_LIVES[] = "Full";
inline constexpr char TEXT_HOURS_LEFT[] = "hrs";
inline constexpr char TEXT_DAYS_LEFT[] = "days";
inline constexpr char PERMANENT_FULL_LIVES[] = "PERMANENT_FULL_LIVES";
}  // namespace LMConfig

/// The player's energy: a count of lives that come back by the wall clock, also while the game is closed.
class LivesManager : public Singleton<LivesManager> {
public:
    /// Raised with the lives text after a change.
    static inline Signal<const std::string&> onEnergyChanged;

    void looseOneLife();
    void refillOneLife() { refillMutipleLives(1); }
    /// Adds them in one step and without a cap, unless the lives are full.
    void refillMutipleLives(int x);
    void refillXLives(int livesToAdd);
    void refillAllLives();
    /// The welcome pack's full count. Raises no event.
    void UpdateReward();
    void GiveEnergyOnWatchAds();
    /// Lets missing lives come back, unless they do already.
    void ResumeRegeneration();

    int getCurrentLives();
    int getMaxNumberOfLives() const { return LMConfig::TOTAL_LIFE_SLOTS + extraLives; }
    bool canLooseLife() const { return currentLives > 0 && !isUnlimitedLives(); }
    bool canRefillLives() const { return !IsFull() && !isUnlimitedLives(); }
    bool canPlay() const { return currentLives > 0 || isUnlimitedLives(); }
    /// Until the next life; negative when it is overdue.
    double getRefillSecondsLeft() const;
    double getFullRefillSecondsLeft() const;
    std::string getCurrentLivesMsg() const;
    std::string getTimeLeftMsg() const;
    /// "9:05", "2 hrs" or "3 days".
    static std::string secondsToTimeFormatter(double seconds);

    bool isUnlimitedLives() const;
    bool canGetUnlimitedLives() const { return !isUnlimitedLives(); }
    void getUnlimitedLives() { GrantUnlimitedLives(LMConfig::UNLIMITED_LIVES_SECONDS, false); }
    /// For 7 or 30 days; any other number gives one day.
    void getUnlimitedLives(int days);
    void getUnlimitedLivesPermanent() { GrantUnlimitedLives(LMConfig::UNLIMITED_LIVES_SECONDS, true); }
    bool canGetExtraLifeSlot() const { return extraLives < LMConfig::MAX_EXTRA_LIFE_SLOTS; }
    void getExtraLifeSlot();

    /// These two work on the stored count only.
    void SetLifeSlots(int noOfLives) const;
    static int GetLifeSlots();
    /// Deletes every preference of the game and starts afresh.
    void reset();

private:
    void OnStart() override;

    bool IsFull() const { return currentLives >= getMaxNumberOfLives(); }
    void Load();
    void SetLives(int lives);
    void SetRegenerationTime(double time);
    void SetUnlimitedEnd(double time);
    void GrantUnlimitedLives(int seconds, bool isPermanent);
    void StartUnlimitedCheck();
    void checkRegenerationTime();
    void checkUnlimitedTime();
    void InvokeEnergyChangedCallback() const { onEnergyChanged(getCurrentLivesMsg()); }

    int currentLives = 0;
    int extraLives = 0;
    double regenerationTimestamp = 0;  ///< When the next life comes; 0 for never.
    double unlimitedTimestamp = 0;     ///< When unlimited lives end; 0 for none.
    RoutineHandle regenerationCheck;
    RoutineHandle unlimitedCheck;
};

}  // namespace brix
