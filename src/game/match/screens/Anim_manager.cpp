/*
 * Poses the two figures and their confetti objects for a result, and ties their lifetime to being
 * visible. The HUD screen or the loaded match scene deactivates the object, and deactivation
 * destroys it.
 */
#include "game/match/screens/Anim_manager.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/screens/ScreenManager.h"

namespace brix {
namespace {

constexpr int kVariantCount = 2;

void React(Animator& figure, bool hasWon) {
    figure.SetInteger(hasWon ? "victory" : "defeat", Random::Range(1, kVariantCount + 1));
}

}  // namespace

void Anim_manager::OnEnable() {
    Listen(this, ScreenManager::OnScreenChange, [this](Screen screen) {
        if (screen == Screen::HUD) gameObject->SetActive(false);
    });
    Listen(this, Scenes::Loaded(), [this](const std::string& scene) {
        if (scene == kMultiplayerMatchScene) gameObject->SetActive(false);
    });
}

void Anim_manager::OnDisable() {
    // Hiding is final: whoever deactivates this object must drop its reference and instantiate
    // another.
    gameObject->Destroy();
}

void Anim_manager::LoadAnimation() {
    _myanim->SetInteger("idle", 0);
    oppAnim->SetInteger("idle", 0);
}

void Anim_manager::LoadAnimation(GameResult result) {
    if (result == GameResult::DRAW) {
        LoadAnimation();
        return;
    }
    // LOSS gives "defeat" here and "victory" to the opponent. A draw must have returned by now, or
    // the opponent would celebrate it.
    React(*_myanim, result == GameResult::WIN);
    React(*oppAnim, result != GameResult::WIN);
}

void Anim_manager::SetConfitte(GameResult result) {
    myConfitte->SetActive(result == GameResult::WIN);
    // There is no early return for a draw here, so it is excluded by name and leaves both off.
    opponentConfitte->SetActive(result != GameResult::WIN && result != GameResult::DRAW);
}

Ref<GameObject> Anim_manager::GetPlayerObj() const {
    return _myanim->gameObject;
}

Ref<GameObject> Anim_manager::GetOpponentObj() const {
    return oppAnim->gameObject;
}

}  // namespace brix
