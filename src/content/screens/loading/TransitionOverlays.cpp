#include "content/screens/loading/TransitionOverlays.h"

#include "content/theme/Basics.h"
#include "game/frame/loading/TransitionPanel.h"
#include "game/frame/loading/TransitionScreen.h"
#include "game/frame/loading/TransitionScreenPreMatch.h"

namespace brix {
namespace {

using namespace ui;

constexpr int kPanelsPerSide = 4;
constexpr int kAboveScreens = 1;
/// The last panel must have closed 0.3 s after the first began: the match changes jerseys behind them then.
constexpr float kPanelSeconds = 0.19F;
constexpr float kStaggerSeconds = 0.025F;
/// From the middle outwards.
constexpr Color kShades[kPanelsPerSide] = {Color::Hex(0x1F4BB8), Color::Hex(0x1B3F9E), Color::Hex(0x163180), kNavy};

/// Panels drop from the top, from the edges of the screen inwards. `direction` is -1 for the left side, 1 for the
/// right.
TransitionPanel& AddSlat(GameObject& overlay, int index, float direction) {
    constexpr float kShare = 0.5F / kPanelsPerSide;
    constexpr float kOverlap = 2;
    const float middle = 0.5F + direction * (static_cast<float>(index) + 0.5F) * kShare;
    const Place hanging{{middle - kShare / 2, 1}, {middle + kShare / 2, 1}, {}, {kOverlap, 0}};
    Image& slat = AddBox(overlay, hanging, {.top = kShades[index], .bottom = Lerp(kShades[index], kInk, 0.6F)});
    slat.GetRect().pivot.y = 1;
    AddBox(slat, BottomStrip(0, 16), FlatBox(kYellow));

    auto& panel = slat.gameObject->Add<TransitionPanel>();
    panel.duration = kPanelSeconds;
    panel.forwardDelay = static_cast<float>(kPanelsPerSide - 1 - index) * kStaggerSeconds;
    return panel;
}

template <class Overlay>
Overlay& AddPanels(GameObject& root) {
    auto& overlay = root.Add<Overlay>();
    // The outer ones first, so that the logo, which rides on a middle one, lies in front of them all.
    for (int index = kPanelsPerSide - 1; index >= 0; --index) {
        overlay.leftSide.insert(overlay.leftSide.begin(), AddSlat(root, index, -1));
        overlay.rightSide.insert(overlay.rightSide.begin(), AddSlat(root, index, 1));
    }
    constexpr Vector2 kLogoSize{630, 420};
    AddPicture(overlay.rightSide.front(), BottomLeft(-kLogoSize.x / 2, 350, kLogoSize.x, kLogoSize.y), "logo/logo");
    overlay.leftSide.back()->onCleared = {&overlay, &Overlay::OnBackWordEnd};
    return overlay;
}

}  // namespace

void AddBallTransition() {
    GameObject& root = GameObject::Create("TransitionScreen");
    MakeCanvas(root, kAboveScreens).receivesTouches = false;
    AddPanels<TransitionScreen>(root);
}

Ref<TransitionScreenPreMatch> AddPreMatchTransition(GameObject& loadingScreen) {
    GameObject& root = *AddTouchArea(loadingScreen, "PreMatchTransition").gameObject;
    auto& overlay = AddPanels<TransitionScreenPreMatch>(root);
    overlay.leftSide.front()->onCovered = {&overlay, &TransitionScreenPreMatch::LeftDelay};
    return overlay;
}

}  // namespace brix
