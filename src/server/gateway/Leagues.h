#pragma once

#include "server/gateway/Calendar.h"
#include "server/storage/AccountStore.h"

namespace brix::server {

/// Seasons of four weekly leagues. At the end of a week, whoever has reached their league's cut-off moves up one and
/// wins its jersey. At the end of a season the ten best win one more, everyone else with a trophy wins a concession
/// jersey, and all start again in the first league without trophies.
class Leagues {
public:
    static constexpr int kCount = Calendar::kWeeksInSeason;

    explicit Leagues(AccountStore& store) : store(store) {}

    /// Settles the weeks that have ended by `now`. The first call ever begins the first season.
    Calendar AdvanceTo(std::int64_t now);

    /// The head of a league. A viewer who plays in it also gets their own row and, further down, their neighbours.
    /// The viewer must have been saved.
    proto::ProtoBigLeaderboardInfo Board(int league, const Account& viewer);
    /// The best of the last finished season; in the first season, the best so far.
    proto::Top10LeaderboardProto TopTen();

    /// Fills in the season and any reward won. The game shows popups for what is new, so the news is given once.
    static void Announce(Account& account, const Calendar& calendar, proto::ProtoPlayerInformationResponse& reply);
    static void RecordMatch(Account& account, const Calendar& calendar);
    static void AddTrophies(Account& account, int trophies);

private:
    void Promote(int season);
    proto::Top10LeaderboardProto CloseSeason(int season);

    AccountStore& store;
};

}  // namespace brix::server
