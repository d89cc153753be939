/*
 * Cuts a league's board down to the few rows of the mini board and replays won trophies on them
 * locally. PickExcerpt chooses the rows and marks the player's; AddTrophies then credits that row,
 * sorts, renumbers and copies the outcome back into the board. The next excerpt picked from that
 * board therefore already holds the new standing.
 */
#include "game/meta/leagues/Standings.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "game/frame/util/Plausible.h"
#include "game/frame/util/StringExtensions.h"

namespace brix::Standings {
namespace {

using StringExtensions::ToInt;

constexpr int kMedalRanks = 3;

int RankOf(const Row& row) {
    return Plausible(ToInt(row.Rank));
}

int TrophiesOf(const Row& row) {
    return Plausible(ToInt(row.Trophies));
}

// Needs an excerpt with a player index, which AddTrophies checks first.
void WriteBack(const Excerpt& excerpt, Board& board) {
    for (const Row& row : excerpt.rows) {
        std::ranges::replace(board.ArroundMeRank, row.Rid, row, &Row::Rid);
        const auto known = std::ranges::find(board.TopRanks, row.Rid, &Row::Rid);
        if (known != board.TopRanks.end()) {
            *known = row;
        } else if (RankOf(row) <= kMiniRows) {
            // A row new to the top list joins it only at rank five or better, so a player at rank
            // 12 stays out.
            board.TopRanks.push_back(row);
        }
    }
    // The new ranks may no longer match the order of the list, and PickExcerpt takes its first
    // rows as the best.
    std::ranges::stable_sort(board.TopRanks, {}, RankOf);
    board.MyRank = excerpt.rows[*excerpt.playerIndex];
}

}  // namespace

std::vector<Row> AllRows(const Board& board) {
    std::vector<Row> rows;
    for (const std::vector<Row>* part : {&board.TopRanks, &board.ArroundMeRank}) {
        for (const Row& row : *part) {
            if (std::ranges::find(rows, row.Rid, &Row::Rid) == rows.end()) rows.push_back(row);
        }
    }
    return rows;
}

Excerpt PickExcerpt(const Board& board) {
    Excerpt excerpt{board.TopRanks};
    std::vector<Row>& rows = excerpt.rows;
    rows.resize(std::min<std::size_t>(rows.size(), kMiniRows));
    if (board.MyRank.Rank.empty()) return excerpt;

    auto mine = std::ranges::find(rows, RankOf(board.MyRank), RankOf);
    if (mine == rows.end()) {
        // Five rows and a player ranked 12 become ranks 1 to 4 and 12, with the player at index 4.
        if (rows.size() == kMiniRows) rows.pop_back();
        mine = rows.insert(rows.end(), board.MyRank);
    }
    excerpt.playerIndex = static_cast<int>(mine - rows.begin());
    return excerpt;
}

void AddTrophies(Excerpt& excerpt, Board& board, int added) {
    if (!excerpt.playerIndex) return;
    std::vector<Row>& rows = excerpt.rows;
    Credit(rows[*excerpt.playerIndex], added);
    // A copy, because the sort moves the rows and the old index may then belong to someone else.
    const std::string myRid = rows[*excerpt.playerIndex].Rid;

    SortByTrophies(rows);
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows[i].Rank = std::to_string(GetRank(i + 1, RankOf(rows[i])));
        if (rows[i].Rid == myRid) excerpt.playerIndex = i;
    }
    WriteBack(excerpt, board);
}

int GetRank(int position, int oldRank) {
    // Rank 12 moved to position 3 becomes 3, and rank 4 pushed to position 5 becomes 5, but rank
    // 12 at position 5 stays 12.
    return position <= kMedalRanks || oldRank < position ? position : oldRank;
}

void SortByTrophies(std::vector<Row>& rows) {
    std::ranges::stable_sort(rows, std::greater{}, TrophiesOf);
}

void Credit(Row& row, int trophies) {
    // Adding in 64 bits keeps a large total from overflowing an int.
    row.Trophies = std::to_string(std::int64_t{TrophiesOf(row)} + trophies);
}

}  // namespace brix::Standings
