/*
 * Works out a difficulty offset from -1 to +5 from how many levels a player has climbed within a
 * time window and how often he has tried his highest level. OnCreate decides whether the window
 * has run out, SetSessionStartLevel then restarts or reloads the starting level and the counters,
 * and GetDifficultyOffset uses them. They must run in that order, since each relies on fields the
 * one before has set. Preferences carry the window and counters across launches.
 */
#include "game/delivery/bowler/GameIntelligence.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "engine/scene/GameObject.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/Plausible.h"

namespace brix {
namespace {

constexpr int contentBurnProtectionPeriodInMinutes = 720;
constexpr int levelCompletionCountToProtect = 2;
constexpr int levelReattemptCount = 2;
constexpr int kLargestOffset = 5;

/// Unix seconds, as text.
constexpr char kLastOpenTimeKey[] = "LAST_APP_OPEN_TIME";
constexpr char kSessionStartLevelKey[] = "SESSION_START_LEVEL";
constexpr char kHighestPlayedLevelKey[] = "HIGHEST_PLAYED_LEVEL";
constexpr char kAttemptCountKey[] = "ATTEMPT_COUNT_OF_HIGHEST_PLAYED_LEVEL";

// The format_string parameter lets fmt check the arguments against the text at compile time.
template <class... Values>
void Log(fmt::format_string<Values...> format, Values&&... values) {
    HalvaneUtils::Log("GameIntelligence, " + fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace

void GameIntelligence::OnCreate() {
    if (instance) {
        gameObject->Destroy();
    } else {
        instance = this;
        gameObject->KeepAcrossScenes();
    }
    MeasureTimeAway();
}

void GameIntelligence::MeasureTimeAway() {
    const auto currentAppOpenTime = static_cast<long long>(Time::WallClock());
    // Text without a number parses as 0, which is 1970, so the window counts as over and a new one
    // begins.
    long long lastAppOpenTime = std::strtoll(Preferences::GetString(kLastOpenTimeKey).c_str(), nullptr, 10);
    // Converting before subtracting keeps an extreme stored value from overflowing the integer
    // type.
    const double durationSinceLastOpen =
        (static_cast<double>(currentAppOpenTime) - static_cast<double>(lastAppOpenTime)) / 60;
    hasUserComeAfterResetDuration = durationSinceLastOpen > contentBurnProtectionPeriodInMinutes;
    if (hasUserComeAfterResetDuration) {
        // The time is stored only when a window has run out, so it marks the window's start rather
        // than the latest launch. With launches at minutes 0, 400 and 800, the one at 400 changes
        // nothing and the one at 800 starts a new window. Storing it at every launch would let
        // frequent launches keep the window open for ever.
        lastAppOpenTime = currentAppOpenTime;
        Preferences::SetString(kLastOpenTimeKey, std::to_string(lastAppOpenTime));
        Preferences::Save();
    }
    Log("Last App Open Time:{}, Curr App Open Time:{}, durationSinceLastOpen:{}, hasUserComeAfterResetDuration:{}",
        lastAppOpenTime, currentAppOpenTime, durationSinceLastOpen, hasUserComeAfterResetDuration);
}

void GameIntelligence::SetSessionStartLevel(int levelNumber) {
    highestUnlockedLevel = levelNumber;
    if (hasUserComeAfterResetDuration) {
        sessionStartLevel = levelNumber;
        Preferences::SetInt(kSessionStartLevelKey, levelNumber);
        Preferences::Save();
        Log("saving HighestUnlockedLevel as SessionStartLevel, sessionStartLevel:{}", sessionStartLevel);
    } else {
        // With no saved level, the present one becomes the start, so no levels count as climbed
        // yet.
        sessionStartLevel = Plausible(Preferences::GetInt(kSessionStartLevelKey, levelNumber));
        Log("using saved SessionStartLevel, sessionStartLevel:{}, HighestUnlockedLevel:{}", sessionStartLevel,
            highestUnlockedLevel);
    }
    highestPlayedLevel = Plausible(Preferences::GetInt(kHighestPlayedLevelKey, highestUnlockedLevel));
    attemptCountOfHighestPlayedUnlockedLevel = Plausible(Preferences::GetInt(kAttemptCountKey, 0));
}

// Each call for the highest played level or a higher one counts as an attempt and is saved, so
// call this once per attempt, not merely to look up the offset.
int GameIntelligence::GetDifficultyOffset(int currentPlayingLevelNumber) {
    const int level = currentPlayingLevelNumber;
    int& attempts = attemptCountOfHighestPlayedUnlockedLevel;
    // Replaying a lower level leaves the counters alone and gets no offset.
    if (level < highestPlayedLevel) return 0;
    if (level > highestPlayedLevel) {
        // The call that first reaches a level is already its first attempt.
        attempts = 1;
        highestPlayedLevel = level;
        Log("GetDifficultyOffset, HighestUnlockedLevel:{}, LevelNumber:{}, Setting HighestPlayedLevel as current "
            "Level, Resetting Attempt count",
            highestUnlockedLevel, level);
    } else {
        ++attempts;
        Log("GetDifficultyOffset, HighestPlayedLevel = LevelNumber = {}, Incrementing Attempt Count to:{}", level,
            attempts);
    }
    Preferences::SetInt(kHighestPlayedLevelKey, highestPlayedLevel);
    Preferences::SetInt(kAttemptCountKey, attempts);
    Preferences::Save();

    const int crossed = level - sessionStartLevel;
    if (crossed >= levelCompletionCountToProtect) {
        // Integer division gives one step for every two levels: 5 levels climbed give +2, and 10
        // or more give +5.
        const int offset = std::min(crossed / levelCompletionCountToProtect, kLargestOffset);
        Log("Crossed {} levels, more than {} levels, in {} minutes ,DifficultyOffset:+{}", crossed,
            levelCompletionCountToProtect, contentBurnProtectionPeriodInMinutes, offset);
        return offset;
    }
    // Reached only when fewer than two levels have been climbed, so a fast climber gets no relief
    // for retries. The third attempt is the first to give -1.
    if (attempts > levelReattemptCount) {
        Log("After >{} attempts({}) failing to cross level, DifficultyOffset:-1", levelReattemptCount, attempts);
        return -1;
    }
    Log("DifficultyOffset:0");
    return 0;
}

}  // namespace brix
