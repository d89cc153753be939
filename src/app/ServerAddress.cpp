/*
 * Parses the server option by splitting at the last colon and checking host and port together.
 */
#include "app/ServerAddress.h"

#include <fmt/core.h>
#include <charconv>
#include <stdexcept>

namespace brix {

ServerAddress ServerAddress::Parse(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon != text.npos && colon > 0 && text.find_first_of("/ ") == text.npos) {
        ServerAddress address{std::string(text.substr(0, colon))};
        const char* const end = text.data() + text.size();
        // 70000 is read to the end but leaves `port` at 0, so the zero check refuses it too.
        const auto parsed = std::from_chars(text.data() + colon + 1, end, address.port);
        if (parsed.ptr == end && address.port != 0) return address;
    }
    throw std::invalid_argument(fmt::format("--server: \"{}\" is not HOST:PORT", text));
}

}  // namespace brix
