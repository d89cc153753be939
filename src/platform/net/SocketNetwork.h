#pragma once

#include <memory>

#include "engine/net/Network.h"

namespace brix::platform {

/// The real network. Input and output run on a thread of its own, so they go on while the game is minimised.
std::unique_ptr<Network> MakeSocketNetwork();

}  // namespace brix::platform
