/*
 * Switches the striker between two sets of body parts and two hand materials, shortly after both
 * sides are ready for a delivery and again at game over.
 */
#include "game/batting/batsman/BatsmanAppearanceHandler.h"

#include "engine/async/Waits.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/match/cycle/ScoreTracker.h"

namespace brix {

void BatsmanAppearanceHandler::OnStart() {
    SetAppearance_You();
    ToggleHands(false);
}

void BatsmanAppearanceHandler::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { StartRoutine(UpdateAppearanceWithDelay()); });
    Listen(this, EventID::EVENT_ANNOUNCE_GAME_OVER, [this] {
        SetAppearance_You();
        ToggleHands(true);
    });
}

Routine BatsmanAppearanceHandler::UpdateAppearanceWithDelay() {
    constexpr double kDelay = 0.2;
    // The strike is read after the wait, so a change of strike made during the delay still counts.
    co_await Seconds(kDelay);
    SetAppearance(ScoreTracker::isPlayer1OnStrike);
}

void BatsmanAppearanceHandler::SetAppearance(bool isYou) {
    for (const auto& part : youObjects) part->SetActive(isYou);
    for (const auto& part : runnerObjects) part->SetActive(!isYou);
    // Replaces the whole material list, which leaves the hands with exactly one material.
    handRenderer->materials = {isYou ? matLight : matDark};
}

void BatsmanAppearanceHandler::ToggleHands(bool show) {
    handObject->SetActive(show);
}

}  // namespace brix
