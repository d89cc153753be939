#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/delivery/tables/AnimHolders.h"

namespace brix {

class Animator;
class GameObject;
class GamePlayDataManager;

/// The ball between the bowler's hand and the bat. It starts active, so that others can find it by its tag.
struct DeliveredBall {
    /// At the origin, as the clips are in world space.
    Ref<GameObject> frame;
    /// What the clips move. It carries the tag, the collider and the animator, with the slot "0_1_17" and the trigger
    /// "Deliver".
    Ref<GameObject> mover;
    Ref<Animator> animator;
    /// What is seen: a child of `mover`.
    Ref<GameObject> visible;

    /// `tag` is `kTagBall2` for the computer's ball and `kTagBall2Parent` for a person's.
    static DeliveredBall Add(GameObject& parent, std::string tag);

    /// Adds the mark that slides along the pitch with the ball.
    void AddDepthMarker(GameObject& parent) const;
};

/// The ball clips, all made from `DeliveryFlight`.
namespace DeliveryClips {

/// For the computer's ball: by the clip index of `DeliveryData`.
GenericAnimHolder ByClipIndex();
/// For a person's ball: by the index that the scene's `GamePlayDataManager` gives.
DelivAnimHolder ByClipKey();
/// With a record for every delivery and for the fall-back key.
GamePlayDataManager& AddGamePlayDataManager(GameObject& parent);

}  // namespace DeliveryClips

}  // namespace brix
