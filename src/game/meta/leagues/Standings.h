#pragma once

#include <optional>
#include <vector>

#include "game/backend/model/LeaderBoardDataContainer.h"

/// Which rows of a league's board are shown, and how won trophies move the player among them.
namespace brix::Standings {

using Board = LeaderBoardDataContainer::LeagueLeaderboard;
using Row = LeaderBoardDataContainer::LeaderboardData;

inline constexpr int kMiniRows = 5;

/// The top rows, then those around the player, each player once.
std::vector<Row> AllRows(const Board& board);

/// The rows of the mini board.
struct Excerpt {
    std::vector<Row> rows;
    /// Absent when the board does not know the player.
    std::optional<int> playerIndex;
};

/// The top five when the player is among them, else the top four and the player.
Excerpt PickExcerpt(const Board& board);

/// Gives the player trophies and ranks the excerpt anew, in `board` too, without asking the backend.
void AddTrophies(Excerpt& excerpt, Board& board, int added);

/// The rank of a row that a re-sort has put at `position`, from 1. Below the medals, players who are not shown may lie
/// in between, so a row only ever drops.
int GetRank(int position, int oldRank);

/// Most trophies first; equal ones keep their order.
void SortByTrophies(std::vector<Row>& rows);
void Credit(Row& row, int trophies);

}  // namespace brix::Standings
