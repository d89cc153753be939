#pragma once

namespace brix {

/// Hands the frame's input events to the widgets. The main loop calls it before the updates.
void DispatchCanvasInput();

}  // namespace brix
