/*
 * Switches the menu camera on and off, sets how it clears and how late it draws, and glides its
 * rig between the preset positions.
 */
#include "game/meta/dashboard/MainMenuCameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"

namespace brix {
namespace {

constexpr float kDepthOverMatch = 7;
constexpr float kDepthAtGameOver = 10;
constexpr float kZoomSeconds = 1;

}  // namespace

void MainMenuCameraController::SetStateOfManinMenuCamera(bool state) {
    mainMenuCamera->gameObject->SetActive(state);
}

void MainMenuCameraController::UpdateFlagsOfCamera(bool isCricketSimActive) {
    mainMenuCamera->clear = isCricketSimActive ? Camera::Clear::DepthOnly : Camera::Clear::Sky;
    // Going back to the sky leaves the depth as it was last set.
    if (isCricketSimActive) mainMenuCamera->depth = kDepthOverMatch;
}

void MainMenuCameraController::UpdateDepthOnGameOver() {
    mainMenuCamera->depth = kDepthAtGameOver;
}

void MainMenuCameraController::MoveTo(Vector3 position) {
    // OutBack runs slightly past the target before it settles there.
    Tweens::Move(*gameObject, position, kZoomSeconds).SetEase(Ease::OutBack);
}

}  // namespace brix
