#pragma once

namespace brix {

/// The dashboard's scene. A two-player match is loaded over it, and shows its screens on this canvas.
void RegisterDashboardScene();

}  // namespace brix
