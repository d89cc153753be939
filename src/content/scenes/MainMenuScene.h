#pragma once

namespace brix {

/// The career map's scene. A career match is loaded over it, and shows its screens on this canvas.
void RegisterMainMenuScene();

}  // namespace brix
