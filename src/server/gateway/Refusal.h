#pragma once

#include <stdexcept>

namespace brix::server {

/// Ends a request with a failed status and undoes what it has stored. The text goes to the client.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* otherwise) {
    if (!condition) throw Refusal(otherwise);
}

}  // namespace brix::server
