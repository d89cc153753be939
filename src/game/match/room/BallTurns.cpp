/*
 * Keeps the order of a ball's score-changing events as a table of stages. `IsDue` only asks
 * whether an event fits the current stage, and `Follow` moves the stage on without asking.
 */
#include "game/match/room/BallTurns.h"

#include <algorithm>

namespace brix {
namespace {

using enum BallTurns::Stage;
using enum GameServerClient::EventCodes;

// The range is compared by the order in which the stages are declared. In `Hit`, a second
// BALL3_DATA is refused, while OUTCOME_UPDATE also fits `Bowled`, for a ball with no hit.
struct Turn {
    GameServerClient::EventCodes code;
    BallTurns::Stage earliest;
    BallTurns::Stage latest;
    BallTurns::Stage next;
};

/// The other events cannot change a score, and may come at any time.
constexpr Turn kTurns[] = {
    {START_GAME, BeforeMatch, BeforeMatch, BetweenBalls}, {BOTH_READY_DELIVERY, Ready, Ready, Called},
    {BOWLING_INPUT_DATA, Called, Called, Bowled},         {BALL3_DATA, Bowled, Bowled, Hit},
    {OUTCOME_UPDATE, Bowled, Hit, BetweenBalls},
};

const Turn* FindTurn(GameServerClient::EventCodes code) {
    const Turn* turn = std::ranges::find(kTurns, code, &Turn::code);
    return turn == std::end(kTurns) ? nullptr : turn;
}

}  // namespace

bool BallTurns::IsDue(GameServerClient::EventCodes code) const {
    const Turn* turn = FindTurn(code);
    return !turn || (stage >= turn->earliest && stage <= turn->latest);
}

void BallTurns::Follow(GameServerClient::EventCodes code) {
    if (const Turn* turn = FindTurn(code)) stage = turn->next;
}

}  // namespace brix
