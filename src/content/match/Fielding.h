#pragma once

#include "content/rigs/FieldingRigs.h"

namespace brix {

class BowlerRunUp;
class FielderManager;
class WicketKeeperController;

/// Gives a bowler, of a match or of the tutorial, his figure, his run-ups and the ball in his hand.
BowlerRig AddBowlerFigure(BowlerRunUp& bowler);

/// The keeper with his volume. Without a fielding manager, call his `Init`.
WicketKeeperController& AddKeeper(GameObject& parent);

/// The six fielders, the keeper and the field's slots. The caller gives the manager the balls, the batsman, his stumps
/// and the pitch centre.
FielderManager& AddFieldingSide(GameObject& parent);

}  // namespace brix
