#pragma once

namespace brix {

/// Adds what plays the game's sounds to the scene being built, with the clip for each sound id.
void AddAudioManagers();

}  // namespace brix
