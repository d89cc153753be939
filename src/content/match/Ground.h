#pragma once

#include <array>

#include "content/stadium/Stadium.h"
#include "game/batting/stumps/StumpsCollisionType.h"

namespace brix {

class Ball3Controller;

/// The stadium as a place to play in: a floor for the ball to bounce on, the pitch centre and the bowler's wicket.
struct Ground {
    Stadium stadium;
    Ref<GameObject> pitchCentre;
    /// Carries the collider.
    Ref<GameObject> floor;

    static Ground Add(GameObject& parent);
};

/// The striker's wicket with its `Stumps_BatsmanController`. The scene adds its own kind of handler to each stump.
struct Wicket {
    struct Stump {
        StumpsCollisionType type;
        Ref<GameObject> volume;
    };

    Ref<GameObject> object;
    std::array<Stump, 3> stumps;

    static Wicket Add(GameObject& parent);
};

/// The hit ball, tagged "Ball3" and active at first, and the ball that a catcher holds, with their controller.
Ball3Controller& AddHitBall(GameObject& parent, const Ground& ground);

}  // namespace brix
