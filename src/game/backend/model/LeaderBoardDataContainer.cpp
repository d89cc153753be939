/*
 * Turns leaderboard replies into rows and files them under their league. A reply for the player's
 * own league also passes through TakeOwnStanding, which updates the own league, the cutoff and the
 * trophy count in the shared HalvServerDataCache. The board that arrives after a match is parked
 * in updatedDataAfterGameOver, and the league's stored board stays as it was until
 * UpdateDataToDefaultStructure replaces it.
 */
#include "game/backend/model/LeaderBoardDataContainer.h"

#include "engine/core/Time.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/util/Plausible.h"
#include "game/frame/util/StringExtensions.h"
#include "proto/league.pb.h"

namespace brix {
namespace {

using Row = LeaderBoardDataContainer::LeaderboardData;

Row ToRow(const proto::ProtoLeaderboard& row) {
    return {row.rid(), row.rank(), row.name(), row.country(), row.trophies(), row.numberofmatchplayed()};
}

std::vector<Row> ToRows(const google::protobuf::RepeatedPtrField<proto::ProtoLeaderboard>& received) {
    std::vector<Row> rows;
    for (const proto::ProtoLeaderboard& row : received) rows.push_back(ToRow(row));
    return rows;
}

}  // namespace

void LeaderBoardDataContainer::LeagueLeaderboard::Init(const proto::ProtoBigLeaderboardInfo& reply) {
    MyRank = ToRow(reply.myrank());
    TopRanks = ToRows(reply.topranks());
    ArroundMeRank = ToRows(reply.arroundmerank());
    lastFetchTime = Time::WallClock();
    dataFetchForFirstTime = true;
}

// Changes nothing but TopRanks. MyRank, lastFetchTime and dataFetchForFirstTime keep their values,
// so they tell nothing about the age of the top ten.
void LeaderBoardDataContainer::LeagueLeaderboard::InitTo10(const proto::Top10LeaderboardProto& reply) {
    TopRanks = ToRows(reply.topranks());
}

void LeaderBoardDataContainer::SetLeagueLeaderboard(const proto::ProtoBigLeaderboardInfo& reply,
                                                    LeaderboardLeague league, bool isMyLeague) {
    if (isMyLeague) TakeOwnStanding(reply, league);
    GetLeagueLeaderboard(league).Init(reply);
}

void LeaderBoardDataContainer::SetLeagueLeaderboardAfterGameOver(bool valid,
                                                                 const proto::ProtoBigLeaderboardInfo& reply,
                                                                 LeaderboardLeague league, bool isMyLeague) {
    // Cleared before the validity check, so that an invalid reply doesn't leave the board of an
    // earlier match waiting.
    updatedDataAfterGameOver.reset();
    if (!valid) return;
    if (isMyLeague) TakeOwnStanding(reply, league);
    updatedDataAfterGameOver.emplace(LeagueLeaderboard{}).Init(reply);
}

// Takes the board by value, so a caller may pass the content of updatedDataAfterGameOver itself:
// the reset at the end can't touch it.
void LeaderBoardDataContainer::UpdateDataToDefaultStructure(LeagueLeaderboard board, LeaderboardLeague league) {
    myLeaderboardLeague = league;
    GetLeagueLeaderboard(league) = std::move(board);
    updatedDataAfterGameOver.reset();
}

LeaderBoardDataContainer::LeagueLeaderboard& LeaderBoardDataContainer::GetLeagueLeaderboard(LeaderboardLeague league) {
    switch (league) {
        case LeaderboardLeague::League2: return leaderboardLeague2;
        case LeaderboardLeague::League3: return leaderboardLeague3;
        case LeaderboardLeague::BrightfieldLeague: return leaderboardBrightfieldLeague;
        default: return leaderboardLeague1;
    }
}

// Finds the player's rows by Rid, not by the old name, so MyRank must already be filled.
void LeaderBoardDataContainer::RenameOwnRow(const std::string& name) {
    LeagueLeaderboard& board = GetMyLeagueLeaderboard();
    board.MyRank.Name = name;
    for (auto* rows : {&board.TopRanks, &board.ArroundMeRank}) {
        for (LeaderboardData& row : *rows) {
            if (row.Rid == board.MyRank.Rid) row.Name = name;
        }
    }
}

void LeaderBoardDataContainer::TakeOwnStanding(const proto::ProtoBigLeaderboardInfo& reply, LeaderboardLeague league) {
    myLeaderboardLeague = league;
    nextLeagueCutOffValue = Plausible(reply.nextleaguecutoffvalue());
    // The board carries trophies as text, hence the conversion. Insatnce must be set by now, which
    // happens in HalvServerDataCache::OnCreate.
    HalvServerDataCache::Insatnce->trophies = Plausible(StringExtensions::ToInt(reply.myrank().trophies()));
}

}  // namespace brix
