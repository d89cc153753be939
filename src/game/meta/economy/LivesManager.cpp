/*
 * Keeps the number of lives, the time at which the next one is due and the end of an unlimited
 * grant, in fields and in the preferences, so that they outlast a restart. Times are wall-clock
 * seconds, so time spent away from the game counts too. One periodic check restores lives that
 * have come due and stops when the count is full; another clears the end of a grant once it has
 * passed. Load has to run before either starts, because they read the fields it fills.
 */
#include "game/meta/economy/LivesManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "engine/kits/CrashReportKit.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/StringExtensions.h"
#include "game/services/WithKit.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

using namespace LMConfig;

constexpr char kRegenerationKey[] = "lm_reset_timestamp";
constexpr char kUnlimitedKey[] = "lm_unlimited_timestamp";
constexpr char kExtraSlotsKey[] = "lm_extra_slots";
constexpr char kInitialisedKey[] = "lm_first_time";

constexpr double kCheckPeriod = 1;
constexpr double kLongAbsence = 6000;
constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

void StoreLives(int lives) {
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(PlayerPrefKeys::lm_current_lives, lives);
}

void StoreTime(const char* key, double time) {
    // The {} format writes the shortest text that reads back as the same double, so fractions of a
    // second survive.
    Preferences::SetString(key, fmt::format("{}", time));
}

double StoredTime(const char* key) {
    return StringExtensions::ToDouble(Preferences::GetString(key));
}

bool IsPermanentlyFull() {
    return Preferences::GetInt(PERMANENT_FULL_LIVES) == 1;
}

void LogLongAbsence(double left, int restored) {
    WithKit<CrashReportKit>([=](CrashReportKit& kit) {
        kit.Log(
            fmt::format("LivesManager , checkRegenerationTime , refillSecondsLeft : {} number of lives increased : {}",
                        left, restored));
    });
}

}  // namespace

void LivesManager::OnStart() {
    if (Preferences::GetInt(kInitialisedKey) == 0) {
        StoreLives(BASIC_LIFE_SLOTS);
        StoreTime(kRegenerationKey, 0);
        StoreTime(kUnlimitedKey, 0);
        Preferences::SetInt(kExtraSlotsKey, 0);
        // Set last, so that a first start cut short before this point seeds the defaults again
        // next time.
        Preferences::SetInt(kInitialisedKey, 1);
    }
    Load();
    // Until the reward flag is set, starting up does not resume regeneration; losing a life does
    // so regardless.
    if (PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::IsRewardCollected, false)) ResumeRegeneration();
    if (isUnlimitedLives()) StartUnlimitedCheck();
}

void LivesManager::Load() {
    currentLives = GetLifeSlots();
    extraLives = std::clamp(Preferences::GetInt(kExtraSlotsKey), 0, MAX_EXTRA_LIFE_SLOTS);
    regenerationTimestamp = StoredTime(kRegenerationKey);
    unlimitedTimestamp = StoredTime(kUnlimitedKey);
}

void LivesManager::reset() {
    Preferences::DeleteAll();
    // Both handles have to be cleared before OnStart, because a check whose handle is still set is
    // not started again.
    regenerationCheck.Stop();
    unlimitedCheck.Stop();
    OnStart();
}

void LivesManager::SetLives(int lives) {
    currentLives = lives;
    StoreLives(lives);
}

void LivesManager::SetRegenerationTime(double time) {
    regenerationTimestamp = time;
    StoreTime(kRegenerationKey, time);
}

void LivesManager::SetUnlimitedEnd(double time) {
    unlimitedTimestamp = time;
    StoreTime(kUnlimitedKey, time);
}

void LivesManager::looseOneLife() {
    if (getCurrentLives() == 0) return;
    // Only a loss from a full count sets a new due time; later losses leave the current wait
    // untouched. The test has to come before the count drops, and regeneration is resumed after
    // it, since ResumeRegeneration does nothing while the count is full.
    if (IsFull()) SetRegenerationTime(Time::WallClock() + REFILL_LIFE_SECONDS);
    SetLives(currentLives - 1);
    ResumeRegeneration();
    InvokeEnergyChangedCallback();
}

void LivesManager::refillMutipleLives(int x) {
    if (IsFull()) return;
    SetLives(std::max(currentLives, 0) + x);
    if (!IsFull()) SetRegenerationTime(Time::WallClock() + REFILL_LIFE_SECONDS);
    InvokeEnergyChangedCallback();
}

void LivesManager::refillXLives(int livesToAdd) {
    for (int added = 0; added < livesToAdd && !IsFull(); ++added) refillOneLife();
}

void LivesManager::refillAllLives() {
    refillXLives(getMaxNumberOfLives());
    InvokeEnergyChangedCallback();
}

void LivesManager::UpdateReward() {
    StoreLives(TOTAL_LIFE_SLOTS);
    Load();
}

void LivesManager::GiveEnergyOnWatchAds() {
    StoreLives(GlobalVariables::livesRewardedOnWatchAd);
    Load();
    InvokeEnergyChangedCallback();
}

void LivesManager::ResumeRegeneration() {
    if (IsFull() || regenerationCheck) return;
    regenerationCheck = CallEvery(0, kCheckPeriod, {this, &LivesManager::checkRegenerationTime});
}

void LivesManager::checkRegenerationTime() {
    const double left = getRefillSecondsLeft();
    if (left <= 0) {
        // One life is due at the deadline itself and one more for each whole period after it. If a
        // period were 600 seconds, 1500 overdue would give floor(1500 / 600) + 1 = 3 lives, and
        // the remaining 300 would put the next one 600 - 300 = 300 seconds ahead. getCurrentLives
        // clamps the count first, so missing is not negative and can cap the result.
        const double overdue = std::floor(-left);
        const double missing = getMaxNumberOfLives() - getCurrentLives();
        const int restored = static_cast<int>(std::min(std::floor(overdue / REFILL_LIFE_SECONDS) + 1, missing));
        AllAnalyticsManager::RecordSourceEnergyEconomyEvent("regenerate", restored);
        refillXLives(restored);
        if (overdue >= kLongAbsence) LogLongAbsence(left, restored);
        // The part of a period that has been waited already counts towards the next life.
        SetRegenerationTime(Time::WallClock() + REFILL_LIFE_SECONDS - std::fmod(overdue, REFILL_LIFE_SECONDS));
    }
    if (!IsFull()) return;
    regenerationCheck.Stop();
    SetRegenerationTime(0);
}

int LivesManager::getCurrentLives() {
    // The clamped value is written back to the field, so asking for the count can change it.
    return currentLives = std::clamp(currentLives, 0, getMaxNumberOfLives());
}

double LivesManager::getRefillSecondsLeft() const {
    return regenerationTimestamp - Time::WallClock();
}

double LivesManager::getFullRefillSecondsLeft() const {
    if (IsFull()) return 0;
    // The next life needs only its remaining time, the others a whole period each: with 2 of 5
    // lives, 100 seconds left and a period of 600, that is 100 + 600 * (5 - 2 - 1) = 1300.
    return getRefillSecondsLeft() + double{REFILL_LIFE_SECONDS} * (getMaxNumberOfLives() - currentLives - 1);
}

std::string LivesManager::getCurrentLivesMsg() const {
    return isUnlimitedLives() ? "∞" : std::to_string(currentLives);
}

std::string LivesManager::getTimeLeftMsg() const {
    // Tested before the timed case, because the end time of a permanent grant may have passed and
    // would read as 0:00.
    if (IsPermanentlyFull()) return "";
    if (isUnlimitedLives()) return secondsToTimeFormatter(unlimitedTimestamp - Time::WallClock());
    return IsFull() ? TEXT_FULL_LIVES : secondsToTimeFormatter(getRefillSecondsLeft());
}

std::string LivesManager::secondsToTimeFormatter(double seconds) {
    // Rounding comes before the comparisons, so 3599.6 counts as an hour instead of showing 60:00.
    // Hours and days are rounded up: 5400 gives 2 hours and 90000 gives 2 days, while 125 gives
    // 2:05.
    const double whole = std::nearbyint(std::max(0.0, seconds));
    if (whole >= kDay) return fmt::format("{:.0f} {}", std::ceil(whole / kDay), TEXT_DAYS_LEFT);
    if (whole >= kHour) return fmt::format("{:.0f} {}", std::ceil(whole / kHour), TEXT_HOURS_LEFT);
    return fmt::format("{}:{:02}", static_cast<int>(whole) / kMinute, static_cast<int>(whole) % kMinute);
}

bool LivesManager::isUnlimitedLives() const {
    return IsPermanentlyFull() || unlimitedTimestamp > Time::WallClock();
}

void LivesManager::getUnlimitedLives(int days) {
    // A number of days that matches neither of the two longer grants gets the one-day length.
    const int seconds = days == UNLIMITED_LIVES_SECONDS_7_DAY / kDay    ? UNLIMITED_LIVES_SECONDS_7_DAY
                        : days == UNLIMITED_LIVES_SECONDS_30_DAY / kDay ? UNLIMITED_LIVES_SECONDS_30_DAY
                                                                        : UNLIMITED_LIVES_SECONDS_1_DAY;
    GrantUnlimitedLives(seconds, false);
}

void LivesManager::GrantUnlimitedLives(int seconds, bool isPermanent) {
    // A grant that is still running is neither extended nor replaced.
    if (isUnlimitedLives()) return;
    refillAllLives();
    SetUnlimitedEnd(Time::WallClock() + seconds);
    if (isPermanent) Preferences::SetInt(PERMANENT_FULL_LIVES, 1);
    StartUnlimitedCheck();
    InvokeEnergyChangedCallback();
}

void LivesManager::StartUnlimitedCheck() {
    if (!unlimitedCheck) unlimitedCheck = CallEvery(0, kCheckPeriod, {this, &LivesManager::checkUnlimitedTime});
}

void LivesManager::checkUnlimitedTime() {
    if (unlimitedTimestamp > Time::WallClock()) return;
    SetUnlimitedEnd(0);
    unlimitedCheck.Stop();
}

void LivesManager::getExtraLifeSlot() {
    if (!canGetExtraLifeSlot()) return;
    Preferences::SetInt(kExtraSlotsKey, ++extraLives);
    refillAllLives();
}

void LivesManager::SetLifeSlots(int noOfLives) const {
    // Changes only the stored count; currentLives takes it over at the next Load.
    StoreLives(currentLives + noOfLives);
}

int LivesManager::GetLifeSlots() {
    return PlayerPrefWrapper::GetSecurePlayerPrefsInt(PlayerPrefKeys::lm_current_lives, 0);
}

}  // namespace brix
