#pragma once

namespace brix {

/// The ground of a two-player match. Its HUD and popups are screens of the dashboard's canvas.
void RegisterMultiplayerMatchScene();

}  // namespace brix
