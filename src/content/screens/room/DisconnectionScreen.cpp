/*
 * Builds the popup for an interrupted match and registers its builder under the popup's screen id.
 * Both possible messages are handed to the component, while the label starts out empty.
 */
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
    // Closable::No leaves the player no way to dismiss it from here, and no close button is wired
    // up below.
    const ui::Popup popup = ui::AddPopup(root, "MATCH INTERRUPTED", {940, 560}, ui::Closable::No);
    auto& screen = root.Add<DisconnectionPoupUI>();
    ui::AddPicture(popup.body, ui::Top(0, 0, 190, 190), "icons/wifi_off", ui::kYellow);
    screen.infoText = ui::AddLabel(popup.body, ui::TopStrip(196, 110), "", ui::kHeading);
    screen.opponentLeftText = "Your opponent has left the match";
    screen.playerLostConnectionText = "Your connection was lost";
    ui::AddSpinner(popup.body, ui::Bottom(0, 14, 84, 84));
}

}  // namespace

void RegisterDisconnectionScreen() {
    RegisterScreen(Screen::DisconnectionPopup, Build);
}

}  // namespace brix
