#pragma once

#include "engine/scene/Component.h"
#include "game/frame/state/GameResult.h"

namespace brix {

class Animator;

/// The two 3D players of the matchmaking and two-player result screens. They remove themselves once they are hidden or
/// a match begins.
class Anim_manager final : public Component {
public:
    Ref<Animator> _myanim;
    Ref<Animator> oppAnim;
    Ref<GameObject> myConfitte;
    Ref<GameObject> opponentConfitte;

    /// Both stand idle.
    void LoadAnimation();
    void LoadAnimation(GameResult result);
    void SetConfitte(GameResult result);
    Ref<GameObject> GetPlayerObj() const;
    Ref<GameObject> GetOpponentObj() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brix
