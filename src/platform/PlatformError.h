#pragma once

#include <stdexcept>

namespace brix::platform {

/// The machine lacks something that the game cannot run without. The message is one line, meant for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brix::platform
