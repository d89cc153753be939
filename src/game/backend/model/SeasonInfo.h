#pragma once

#include <string>
#include <vector>

namespace brix {

namespace proto {
class ProtoSeasonInfo;
}

/// The four weekly leagues of a season.
enum class LeaderboardLeague { League1 = 0, League2 = 1, League3 = 2, BrightfieldLeague = 3 };

/// One week of a season. Times are Unix seconds as decimal text.
struct WeekInfo {
    int weekId = 0;
    std::string weekStartTime;
    std::string weekEndTime;
    std::string weekCoolDownTimeTime;
};

/// The season's calendar and the player's place in it. Seasons and weeks count from 0; times are Unix seconds as
/// decimal text.
struct SeasonInfo {
    static constexpr int kWeeksPerSeason = 4;

    int currentPlayerLeague = 0;
    int currentWeek = 0;
    std::string seasonStartTime;
    std::string seasonEndtime;
    std::string seasonCoolDownTime;
    std::vector<WeekInfo> weekinfoList;
    int currentSeasonId = 0;
    bool isSeasonCooldownTimeEnabled = false;
    bool isWeekCooldownTimeEnabled = false;
    int lastTimePlayedSeasonId = 0;
    int lastTimePlayedWeekId = 0;

    void Init(const proto::ProtoSeasonInfo& season);

    int GetCurrentPlayerLeague() const { return currentPlayerLeague; }
    LeaderboardLeague GetLeaderboardLeague() const { return static_cast<LeaderboardLeague>(currentPlayerLeague); }
    int GetCurrentSeasonId() const { return currentSeasonId; }
    int GetLastTimePlayedSeasonId() const { return lastTimePlayedSeasonId; }
    int GetLastTimePlayedWeekId() const { return lastTimePlayedWeekId; }
    int GetCurrentWeek() const { return currentWeek; }
    const std::string& GetSeasonStartTime() const { return seasonStartTime; }
    const std::string& GetSeasonEndtime() const { return seasonEndtime; }
    const std::string& GetSeasonCoolDownTime() const { return seasonCoolDownTime; }
    bool IsSeasonCoolDownTimeEnable() const { return isSeasonCooldownTimeEnabled; }
    bool IsWeekCoolDownTimeEnable() const { return isWeekCooldownTimeEnabled; }

    /// The number, 1 to 4, of the league that ended last; in a season's first week that is the previous season's last.
    int GetEndedWeek() const { return currentWeek >= 1 ? currentWeek : kWeeksPerSeason; }

    /// These give "0" for a week that is not in the calendar.
    std::string GetCurrentWeekStatTime(int weekid) const { return Week(weekid).weekStartTime; }
    std::string GetCurrentWeekEndTime(int weekid) const { return Week(weekid).weekEndTime; }
    std::string GetCurrentWeekCoolDownTime(int weekid) const { return Week(weekid).weekCoolDownTimeTime; }

private:
    WeekInfo Week(int weekid) const;
};

}  // namespace brix
