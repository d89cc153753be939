#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace brix {

class GameObject;
class ParticleSystem;
class WorldText;

/// The ground on a floodlit evening, with its sky, haze and lights. It has no camera, wickets or colliders.
struct Stadium {
    Ref<GameObject> root;
    /// Field, rope, boards, sight screen, stands and towers.
    Ref<GameObject> bowl;
    Ref<GameObject> crowd;
    Ref<GameObject> pitch;
    /// Empty at first.
    Ref<WorldText> sightScreenText;

    static Stadium Build(GameObject* parent = nullptr);
};

/// A ground's particle effects, placed for the match and tutorial cameras. All start hidden.
struct StadiumEffects {
    std::vector<Ref<ParticleSystem>> fireworks;
    Ref<ParticleSystem> confetti;
    Ref<ParticleSystem> contactBurst;

    static StadiumEffects Build(GameObject& parent);
};

}  // namespace brix
