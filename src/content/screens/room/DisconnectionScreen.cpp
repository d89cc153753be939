#include "content/screens/room/DisconnectionScreen.h"

#include "content/screens/ScreenCatalogue.h"
#include "content/theme/Frames.h"
#include "content/theme/Indicators.h"
#include "engine/scene/GameObject.h"
#include "game/frame/screens/CanvasSortingOverride.h"
#include "game/match/room/DisconnectionPoupUI.h"

namespace brix {
namespace {

void Build(GameObject& root) {
    ui::MakeCanvas(root, static_cast<int>(CanvasSortingOrder::Popup));
    const ui::Popup popup = ui::AddPopup(root, "MATCH INTERRUPTED", {940, 460}, ui::Closable::No);
    auto& screen = root.Add<DisconnectionPoupUI>();
    screen.infoText = ui::AddLabel(popup.body, ui::TopStrip(30, 130), "", ui::kHeading);
    screen.opponentLeftText = "Your opponent has left the match";
    screen.playerLostConnectionText = "Your connection was lost";
    ui::AddSpinner(popup.body, ui::Bottom(0, 30, 100, 100));
}

}  // namespace

void RegisterDisconnectionScreen() {
    RegisterScreen(Screen::DisconnectionPopup, Build);
}

}  // namespace brix
