#pragma once

#include "game/match/room/GameServerClient.h"

namespace brix {

/// How far the current ball of a two-player match has come on this phone, and so which of the opponent's events are
/// due. It gives each ball one call, one delivery, one hit and one outcome, whatever the other phone sends.
class BallTurns {
public:
    enum class Stage {
        BeforeMatch,
        BetweenBalls,
        Ready,   ///< this phone has signalled
        Called,  ///< both are ready
        Bowled,
        Hit,
    };

    bool IsDue(GameServerClient::EventCodes code) const;
    /// Moves on for an event that is obeyed, whoever sent it.
    void Follow(GameServerClient::EventCodes code);

    Stage stage = Stage::BeforeMatch;
};

}  // namespace brix
