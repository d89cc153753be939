#pragma once

#include <stdexcept>
#include <string_view>

namespace brix {

/// A fault after which the game cannot be played, such as a missing asset. The loop reports it like any other; the
/// program then ends, rather than show a game with holes in it.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Reports one without throwing.
    static void Report(std::string_view message);
    static bool WasReported();
};

}  // namespace brix
