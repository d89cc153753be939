/*
 * Settles finished weeks, moves accounts between leagues, hands out jerseys and builds the
 * leaderboards. AdvanceTo comes first: it catches up on unsettled weeks in order and returns the
 * calendar that the other steps use. Rewards wait in the account until Announce hands them over.
 * Settling saves the accounts it changes, while Announce, RecordMatch and AddTrophies change just
 * the object they are given and leave saving to the caller. Ranking relies on the store listing
 * accounts best first.
 */
#include "server/gateway/Leagues.h"

#include "server/gateway/Profile.h"

namespace brix::server {
namespace {

/// The season's trophies that promote out of each league.
constexpr int kCutOffs[Leagues::kCount] = {10, 40, 100, -1};
constexpr int kMaxTrophies = 999'999;

constexpr int kBoardRows = 20;
constexpr int kNeighboursEachSide = 2;
constexpr int kTopRows = 10;

// A season has five jerseys: one for each promotion, then these two. Later seasons repeat the last collection.
constexpr int kConcessionPrize = 4;
constexpr int kTopTenPrize = 5;
constexpr int kLastCollection = 4;
constexpr char kNoReward[] = "-1";

/// Before this step of the multiplayer onboarding the game shows no season popups.
constexpr int kFirstStepWithPopups = 4;

using Rows = google::protobuf::RepeatedPtrField<proto::ProtoLeaderboard>;

// The jersey shown is the last in the list, so an account must own at least one.
proto::ProtoLeaderboard Row(const Account& account, int rank) {
    proto::ProtoLeaderboard row;
    row.set_rid(std::to_string(account.rid()));
    row.set_rank(std::to_string(rank));
    row.set_name(account.user().name());
    row.set_country(account.user().country());
    row.set_trophies(std::to_string(account.trophies()));
    row.set_numberofmatchplayed(account.stats().season_matches_completed());
    row.set_emblem("0");
    row.set_jersey(std::to_string(*account.jerseys().rbegin()));
    return row;
}

// Ranks rise by one per row, so equal trophies do not share a rank.
void AddRows(Rows& rows, const std::vector<Account>& accounts, int rank) {
    for (const Account& account : accounts) *rows.Add() = Row(account, rank++);
}

// Prizes 1 to 3 are the league just reached, 4 is the concession and 5 the top ten. Season 2 with
// prize 3 gives jersey 2 * 5 + 3 = 13; season 6 counts as 4, so its prize 5 gives 25. A reward not
// yet announced is replaced, but its jersey stays in the list.
void Award(Account& account, int season, int prize) {
    const int jersey = std::min(season, kLastCollection) * kTopTenPrize + prize;
    auto& jerseys = *account.mutable_jerseys();
    // A jersey won again in a repeated collection moves to the end instead of appearing twice, and
    // the end marks the one worn.
    jerseys.erase(std::remove(jerseys.begin(), jerseys.end(), jersey), jerseys.end());
    jerseys.Add(jersey);

    proto::LeaguePromotionRewardInfo& reward = *account.mutable_unannounced_reward();
    reward.set_promotedleague(prize < kConcessionPrize ? prize : 0);
    reward.set_promotionrewardid(prize == kTopTenPrize ? kNoReward : std::to_string(jersey));
    reward.set_top10rewardid(prize == kTopTenPrize ? std::to_string(jersey) : kNoReward);
}

void MarkAnnounced(Account& account, const Calendar& calendar) {
    account.set_announced_season(calendar.Season());
    account.set_announced_week(calendar.WeekOfSeason());
}

proto::ProtoSeasonInfo SeasonOf(const Account& account, const Calendar& calendar) {
    proto::ProtoSeasonInfo season;
    season.set_id(calendar.Season());
    season.set_currentseasonid(calendar.Season());
    season.set_currentweek(calendar.WeekOfSeason());
    season.set_currentplayerleague(account.league());
    season.set_lasttimeplayedseasonid(account.announced_season());
    season.set_lasttimeplayedweekid(account.announced_week());

    // Week 4 is valid here: it is the season's end, 2,419,200 seconds after its start.
    const auto weekStart = [&](int week) { return std::to_string(calendar.SeasonStart() + week * Calendar::kWeek); };
    season.set_seasonstarttime(weekStart(0));
    season.set_seasonendtime(weekStart(Calendar::kWeeksInSeason));
    season.set_seasoncooldowntime("0");
    for (int id = 0; id < Calendar::kWeeksInSeason; ++id) {
        proto::ProtoWeekInfo& week = *season.add_protoweekinfo();
        week.set_weekid(std::to_string(id));
        week.set_weekstarttime(weekStart(id));
        week.set_weekendtime(weekStart(id + 1));
        week.set_weekcooldowntime("0");
    }
    return season;
}

}  // namespace

Calendar Leagues::AdvanceTo(std::int64_t now) {
    auto state = store.FindLeagues();
    if (!state) {
        // Rounds down to midnight UTC: 200,000 becomes 172,800, the start of day 2 of Unix time.
        state.emplace().set_first_day(now - now % Calendar::kDay);
        store.Save(*state);
    }
    const Calendar calendar{state->first_day(), now};
    // settled_weeks counts the weeks done, so it is also the index of the next one. Week 3 closes
    // season 0 and week 4 promotes in season 1. If the clock goes back, the loop does not run and
    // no week is settled twice.
    for (int week = state->settled_weeks(); week < calendar.Week(); ++week) {
        const int season = week / Calendar::kWeeksInSeason;
        if ((week + 1) % Calendar::kWeeksInSeason == 0) {
            *state->mutable_last_top_ten() = CloseSeason(season);
        } else {
            Promote(season);
        }
        state->set_settled_weeks(week + 1);
        store.Save(*state);
    }
    return calendar;
}

void Leagues::Promote(int season) {
    for (Account& account : store.All()) {
        // The last league must be tested first: its cut-off of -1 would let everyone through, into
        // a league that does not exist.
        if (account.league() == kCount - 1 || account.trophies() < kCutOffs[account.league()]) continue;
        // Trophies are kept and a week moves a player up one league at most. With 50 trophies, two
        // weeks settled in a row lead from league 0 to 2, and a third stops at the cut-off of 100.
        account.set_league(account.league() + 1);
        Award(account, season, account.league());
        store.Save(account);
    }
}

proto::Top10LeaderboardProto Leagues::CloseSeason(int season) {
    proto::Top10LeaderboardProto top;
    // A copy taken before the first save, so resetting accounts cannot disturb the order being
    // walked.
    std::vector<Account> accounts = store.All();
    for (Account& account : accounts) {
        if (account.trophies() > 0) {
            // Fixed before the row is added, because adding changes the size: the tenth player
            // still counts and the eleventh gets the concession.
            const bool amongBest = top.topranks_size() < kTopRows;
            // The row is made before the reset below, so it keeps the final trophies.
            if (amongBest) top.mutable_topranks()->Add(Row(account, top.topranks_size() + 1));
            Award(account, season, amongBest ? kTopTenPrize : kConcessionPrize);
        }
        account.set_league(0);
        account.set_trophies(0);
        profile::ResetSeasonStatistics(account);
        store.Save(account);
    }
    return top;
}

proto::ProtoBigLeaderboardInfo Leagues::Board(int league, const Account& viewer) {
    proto::ProtoBigLeaderboardInfo board;
    board.set_leagueid(league);
    board.set_nextleaguecutoffvalue(kCutOffs[league]);
    if (league == viewer.league()) {
        const int rank = store.RankOf(viewer);
        *board.mutable_myrank() = Row(viewer, rank);
        if (rank > kBoardRows) {
            // A viewer ranked 21 gets rows 19 to 23. These five come off the 20, leaving the top
            // 15, so the two parts never overlap; that is why the neighbours are added first.
            const int first = rank - kNeighboursEachSide;
            AddRows(*board.mutable_arroundmerank(), store.Standings(league, first, 2 * kNeighboursEachSide + 1), first);
        }
    }
    AddRows(*board.mutable_topranks(), store.Standings(league, 1, kBoardRows - board.arroundmerank_size()), 1);
    return board;
}

proto::Top10LeaderboardProto Leagues::TopTen() {
    // A finished season in which nobody scored still counts, and gives an empty list.
    if (const auto state = store.FindLeagues(); state && state->has_last_top_ten()) return state->last_top_ten();
    std::vector<Account> accounts = store.All();
    accounts.resize(std::min<std::size_t>(accounts.size(), kTopRows));
    proto::Top10LeaderboardProto top;
    AddRows(*top.mutable_topranks(), accounts, 1);
    return top;
}

void Leagues::Announce(Account& account, const Calendar& calendar, proto::ProtoPlayerInformationResponse& reply) {
    *reply.mutable_seasoninfo() = SeasonOf(account, calendar);
    // Must follow SeasonOf, which reports the week announced before; the game can then tell it
    // from the current one. A negative season means that none has been announced yet.
    if (account.announced_season() >= 0 || account.onboarding_step() >= kFirstStepWithPopups) {
        MarkAnnounced(account, calendar);
    }

    proto::LeaguePromotionRewardInfo& reward = *reply.mutable_leaguepromotionrewardinfo();
    reward.set_promotionrewardid(kNoReward);
    reward.set_top10rewardid(kNoReward);
    // Merging copies just the fields that are set, so without a reward the "no reward" ids above
    // remain.
    reward.MergeFrom(account.unannounced_reward());
    account.clear_unannounced_reward();
}

void Leagues::RecordMatch(Account& account, const Calendar& calendar) {
    // A later change of week waits for its announcement, even when the player is in a match at that moment.
    if (account.announced_season() < 0) MarkAnnounced(account, calendar);
}

void Leagues::AddTrophies(Account& account, int trophies) {
    // Added in 64 bits so that a huge amount cannot overflow before it is clamped. A loss stops at
    // 0, as 5 - 8 does, and leaves the highest total alone.
    const std::int64_t total = std::int64_t{account.trophies()} + trophies;
    account.set_trophies(static_cast<int>(std::clamp<std::int64_t>(total, 0, kMaxTrophies)));
    account.set_highest_trophies(std::max(account.highest_trophies(), account.trophies()));
}

}  // namespace brix::server
