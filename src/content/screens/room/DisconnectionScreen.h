#pragma once

namespace brix {

/// The popup that tells of a departed opponent or a lost link.
void RegisterDisconnectionScreen();

}  // namespace brix
