#pragma once

namespace brix {

/// The overlay in which the coach shows a new player round the dashboard and the leagues.
void RegisterMultiplayerTutorialScreen();

}  // namespace brix
