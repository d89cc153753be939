#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brix {

/// Where a server listens.
struct ServerAddress {
    /// Reads "HOST:PORT". Throws std::invalid_argument for anything else.
    static ServerAddress Parse(std::string_view text);

    std::string host;
    std::uint16_t port = 0;
};

}  // namespace brix
