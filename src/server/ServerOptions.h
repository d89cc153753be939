#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brix::server {

inline constexpr char kDefaultHost[] = "127.0.0.1";
inline constexpr std::uint16_t kDefaultPort = 47611;

/// The server's two sources of time, in seconds. Either may be left empty for the machine's own.
struct Clocks {
    std::function<double()> wall;    ///< Unix time: seasons, quests, maintenance
    std::function<double()> steady;  ///< never jumps: waits for an opponent, silence in a room
};

/// What a server needs to run, alone or inside the game.
struct ServerOptions {
    std::string dataDir;     ///< created when missing
    std::string questTable;  ///< the path of quests.json
    std::string host = kDefaultHost;
    std::uint16_t port = kDefaultPort;  ///< 0 picks a free one
    std::int64_t maintenanceUntil = 0;  ///< Unix seconds
    int minVersion = 0;                 ///< the lowest version code that may play
    std::int64_t clockOffset = 0;       ///< seconds added to the wall clock
    Clocks clocks;
    std::optional<std::uint64_t> seed;  ///< of tosses and room names; unpredictable when left out
};

}  // namespace brix::server
