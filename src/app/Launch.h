#pragma once

#include <functional>
#include <string>

namespace brix {

/// Where a refusal goes besides stderr: a player who started the game from a menu has no terminal to read it in.
using TellRefusal = std::function<void(const std::string& message)>;

/// Runs the game from its command line, and returns its exit status. When it cannot start, it says why in one line on
/// stderr and to `tell`, and returns 1. A mistake in the command line goes to stderr only, as it was typed in a
/// terminal.
int Launch(int argc, const char* const* argv, const TellRefusal& tell);

}  // namespace brix
