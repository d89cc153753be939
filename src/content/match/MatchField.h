#pragma once

#include "content/match/DeliveredBall.h"
#include "content/match/Fielding.h"
#include "content/match/Ground.h"
#include "content/match/Striker.h"
#include "game/frame/state/GameMode.h"

namespace brix {

/// All that the career scene and the two-player scene have in common: the trackers, the game cycle and bat controller
/// of the mode, the ground, the players, both balls, the sounds and the effects. The scene adds its camera, and
/// whatever chooses and plays the deliveries.
struct MatchField {
    Ref<GameObject> root;
    Ground ground;
    DeliveredBall deliveredBall;
    BowlerRig bowler;
    Ref<BatControllerBase> bat;
    Striker striker;
    Ref<FielderManager> fielding;

    /// Build it first, so that the score is up to date when anything else hears of a ball.
    static MatchField Build(GameMode mode);
};

/// The fireworks, the confetti and the burst at bat contact, with their controller.
void AddMatchEffects(GameObject& parent);

}  // namespace brix
