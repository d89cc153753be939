/*
 * Switches a match's effects on and off in answer to bus events. The contact burst and the
 * fireworks stay on until both sides are ready for the next delivery, which clears them; the
 * confetti is outside that cycle and is turned off here only at creation. The handlers last while
 * the component is enabled.
 */
#include "game/frame/effects/IngameParticleController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GameResult.h"

namespace brix {
namespace {

constexpr Vector3 kOutOfSight = Vector3::One() * 100;
constexpr int kCelebrationStage = 8;

void Switch(ParticleSystem& effect, bool play) {
    effect.gameObject->SetActive(play);
    play ? effect.Play() : effect.Stop();
}

}  // namespace

void IngameParticleController::OnCreate() {
    instance = this;
    // Also serves as the initial state, but leaves the confetti alone, hence the separate call.
    ClearForNextBall();
    ToggleConfetti(false);
}

void IngameParticleController::OnEnable() {
    using enum EventID;
    Listen(this, TUTORIAL_STAGE_START, [this](const Payload& stage) {
        if (stage["Stage"].Get<int>() == kCelebrationStage) StartStage8();
    });
    Listen(this, EVENT_BOTH_READY_DELIVERY, &IngameParticleController::ClearForNextBall);
    Listen(this, EVENT_BALL2_CONTACT_WITH_BAT, [this](const Payload& contact) {
        ToggleBatBallCollision(true, contact["Ball2ContactPoint"].Get<Vector3>());
    });
    Listen(this, EVENT_OUTCOME_UPDATE, [this](const Payload& update) {
        if (update["Outcome"].Get<int>() == kOutcomeSix) ToggleFireworks(true);
    });
    Listen(this, EVENT_ANNOUNCE_GAME_OVER, [this](const Payload& result) {
        // The payload is the result itself here, not a table with a key as in the handlers above.
        if (result.Get<GameResult>() == GameResult::WIN) StartStage8();
    });
}

void IngameParticleController::ToggleFireworks(bool play) {
    for (const auto firework : fireworks) Switch(*firework, play);
}

void IngameParticleController::ToggleBatBallCollision(bool play, Vector3 point) {
    // Moved before it plays, so that the burst starts at the contact point; for a stop,
    // ClearForNextBall passes kOutOfSight and the same line parks it there.
    batBallCollision->gameObject->SetPosition(point);
    Switch(*batBallCollision, play);
}

void IngameParticleController::ToggleConfetti(bool play) {
    Switch(*confetti, play);
}

void IngameParticleController::StartStage8() {
    ToggleConfetti(true);
    ToggleFireworks(true);
}

void IngameParticleController::ClearForNextBall() {
    ToggleBatBallCollision(false, kOutOfSight);
    ToggleFireworks(false);
}

}  // namespace brix
