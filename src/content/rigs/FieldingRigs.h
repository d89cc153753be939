#pragma once

#include <vector>

#include "content/rigs/Figure.h"

namespace brix {

class MeshRenderer;

struct BowlerRig {
    /// Unrotated; the game moves it between the waiting place and the release point.
    Ref<GameObject> bowler;
    /// A child of `bowler`, turned to face the striker. Its animator sends the clip events.
    Figure figure;
    /// Fast, off spin, leg spin: for the slot "0_-1_3".
    std::vector<ClipPtr> runUps;
    /// At local position zero, as delivery clips are in world space.
    Ref<GameObject> releasingFinger;
    /// The parent for the ball in hand.
    Ref<GameObject> rightIndex;
    Ref<MeshRenderer> ballInHand;
};

/// A fielder or the wicket keeper.
struct FielderRig {
    Figure figure;
    /// The parent for a ball that he has taken.
    Ref<GameObject> rightFingerIndex;
};

namespace Rigs {

/// Seconds into each run-up at which "BallRelease" is sent.
inline constexpr float kReleaseTime = 2.2F;

BowlerRig AddBowler(GameObject* parent);
FielderRig AddKeeper(GameObject* parent);
/// `number` varies his look and the timing of his idling.
FielderRig AddFielder(GameObject* parent, int number);

}  // namespace Rigs

}  // namespace brix
