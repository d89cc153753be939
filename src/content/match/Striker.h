#pragma once

#include "content/rigs/BatsmanRig.h"
#include "engine/scene/Template.h"

namespace brix {

class BatControllerBase;
class BatsmanMovement;

/// The batsman of a match, with everything by which he moves, swings and hits.
struct Striker {
    BatsmanRig rig;
    Ref<BatsmanMovement> movement;

    /// Builds him below the controller's object, and wires the controller to him. `ball2` is the ball that he watches.
    static Striker Add(BatControllerBase& controller, GameObject& ball2);
};

/// The batsman of a closing scene, who carries a `BatsmanWinDefeatAnimation` and faces the template's +z.
Template GameOverBatsman();

/// His partner, at the bowler's end.
Figure AddNonStriker(GameObject& parent);

}  // namespace brix
