/*
 * Builds two dressed figures, each filmed by a camera of its own, and the UI views that show them.
 * BuildRivals sets up both booths under one Anim_manager and gives it their animators and
 * confetti. A view knows its booth only by the camera's tag and keeps looking until that camera
 * exists, so views and figures may be created in either order.
 */
#include "content/screens/match/RivalFigures.h"

#include "content/effects/Effects.h"
#include "content/rigs/Jerseys.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CameraView.h"
#include "game/match/screens/Anim_manager.h"

namespace brix::ui {
namespace {

/// A figure with a camera and a layer of its own.
struct Booth {
    const char* cameraTag;
    // Must differ between the booths: both stand at the same spot under the root, and only the
    // layer keeps one figure out of the other's picture.
    int layer;
    /// Each turns a little towards the other.
    float turn;
    int look;
    Jerseys::Wearer wearer;
};

constexpr Booth kPlayerBooth{"PlayerFigureCamera", 20, -16, 0, Jerseys::Wearer::Player};
constexpr Booth kOpponentBooth{"OpponentFigureCamera", 21, 16, 2, Jerseys::Wearer::Opponent};
/// Holds a raised bat.
constexpr Vector3 kCameraPosition{0, 1.6F, 8};
constexpr float kFieldOfView = 24.5F;
constexpr Vector3 kConfettiPosition{0, 4.4F, 0};
constexpr Vector3 kConfettiArea{0.6F, 0.6F, 0.8F};

/// Finds its camera whenever the figures are made anew.
class RivalView final : public Component {
public:
    RivalView(CameraView& view, const char* cameraTag) : view(view), cameraTag(cameraTag) {}

private:
    void OnLateUpdate() override {
        // The search by tag runs only while the view has no camera; otherwise a frame costs this
        // one check.
        if (view->camera) return;
        if (const auto camera = GameObject::FindWithTag(cameraTag)) view->camera = camera->Get<Camera>();
    }

    Ref<CameraView> view;
    const char* cameraTag;
};

void AddBooth(GameObject& root, const Booth& booth, Ref<Animator>& animator, Ref<GameObject>& confettiObject) {
    GameObject& stand = root.AddChild("Booth");
    const Figure figure = Rigs::AddMenuFigure(&stand, booth.look);
    figure.object->SetLocalEulerAngles({0, booth.turn, 0});
    Jerseys::DressMenuFigure(figure, booth.wearer);
    animator = figure.animator;

    ParticleSystem& confetti = Hidden(Effects::AddConfetti(stand, kConfettiPosition));
    confetti.style.area = kConfettiArea;
    confetti.style.burstSize = 1;
    confetti.style.speed = {0.2F, 0.9F};
    confetti.style.size = {0.06F, 0.1F};
    confettiObject = confetti.gameObject;
    // Comes after the figure and the confetti so that both are in the tree when it is moved to the
    // booth's layer.
    Renderer::SetLayerOfTree(stand, booth.layer);

    GameObject& eye = stand.AddChild("Camera");
    eye.tag = booth.cameraTag;
    eye.SetLocalPosition(kCameraPosition);
    // The camera stands 8 units out along z, so a half turn makes it look back at the figure.
    eye.SetLocalEulerAngles({0, 180, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.layers = MaskOf(booth.layer);
    // The picture reaches the player through a CameraView instead.
    camera.drawsToScreen = false;
}

void BuildRivals(GameObject& root) {
    auto& manager = root.Add<Anim_manager>();
    AddBooth(root, kPlayerBooth, manager._myanim, manager.myConfitte);
    AddBooth(root, kOpponentBooth, manager.oppAnim, manager.opponentConfitte);
}

}  // namespace

Template RivalFigures() {
    return {"RivalFigures", &BuildRivals};
}

GameObject& AddRivalView(Node parent, Place place, Rival rival) {
    GameObject& object = AddNode(parent, "Figure", place);
    object.Add<RivalView>(object.Add<CameraView>(), (rival == Rival::Player ? kPlayerBooth : kOpponentBooth).cameraTag);
    return object;
}

}  // namespace brix::ui
