/*
 * Copies the season calendar out of a reply and looks up single weeks in it.
 */
#include "game/backend/model/SeasonInfo.h"

#include <algorithm>

#include "game/frame/util/Plausible.h"
#include "game/frame/util/StringExtensions.h"
#include "proto/league.pb.h"

namespace brix {

void SeasonInfo::Init(const proto::ProtoSeasonInfo& season) {
    currentPlayerLeague = Plausible(season.currentplayerleague());
    currentWeek = Plausible(season.currentweek());
    seasonStartTime = season.seasonstarttime();
    seasonEndtime = season.seasonendtime();
    seasonCoolDownTime = season.seasoncooldowntime();
    // The loop below only appends. Without this, a second Init would keep the old weeks in front,
    // and Week would find those first.
    weekinfoList.clear();
    for (const proto::ProtoWeekInfo& week : season.protoweekinfo()) {
        weekinfoList.push_back({StringExtensions::ToInt(week.weekid()), week.weekstarttime(), week.weekendtime(),
                                week.weekcooldowntime()});
    }
    currentSeasonId = Plausible(season.currentseasonid());
    isSeasonCooldownTimeEnabled = season.isseasoncooldowntimeenabled();
    isWeekCooldownTimeEnabled = season.isweekcooldowntimeenabled();
    lastTimePlayedSeasonId = Plausible(season.lasttimeplayedseasonid());
    lastTimePlayedWeekId = Plausible(season.lasttimeplayedweekid());
}

// Searches by weekId and not by position, so the weeks may arrive in any order. If an id occurs
// twice, the first entry wins.
WeekInfo SeasonInfo::Week(int weekid) const {
    const auto week = std::ranges::find(weekinfoList, weekid, &WeekInfo::weekId);
    return week != weekinfoList.end() ? *week : WeekInfo{weekid, "0", "0", "0"};
}

}  // namespace brix
