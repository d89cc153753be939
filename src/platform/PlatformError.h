#pragma once

#include "engine/core/FatalError.h"

namespace brix::platform {

/// The machine lacks something that the game cannot run without. The message is one line, meant for the player.
class PlatformError : public FatalError {
public:
    using FatalError::FatalError;
};

}  // namespace brix::platform
