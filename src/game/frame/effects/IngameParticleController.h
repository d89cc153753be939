#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class ParticleSystem;
class Payload;

/// A match's particle effects: a burst at bat contact, fireworks for a six, and confetti as well for a win.
class IngameParticleController : public Component {
public:
    static inline Ref<IngameParticleController> instance;

    void ToggleFireworks(bool play);
    void ToggleBatBallCollision(bool play, Vector3 point);
    void ToggleConfetti(bool play);
    /// Confetti and fireworks, as on the batting tutorial's last stage.
    void StartStage8();

    std::vector<Ref<ParticleSystem>> fireworks;
    Ref<ParticleSystem> batBallCollision;
    Ref<ParticleSystem> confetti;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ClearForNextBall();
};

}  // namespace brix
