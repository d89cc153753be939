#pragma once

namespace brix::HalvFacebook {

/// Starts the social kit if need be, and reports to it that the game is active.
void Initialize();

}  // namespace brix::HalvFacebook
