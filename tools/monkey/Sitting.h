#pragma once

#include <cstdint>
#include <string>

#include "monkey/Ledger.h"

namespace brix::monkey {

/// Who is on the network.
enum class Company { Nobody, Server, ServerAndRival };

struct SittingOptions {
    std::string dataDir;
    std::string rivalDataDir;
    Company company = Company::Nobody;
    std::uint64_t seed = 0;
    /// It ends once the ledger counts this many, or sooner.
    std::int64_t lastTouch = 0;
    bool isTracing = false;
    /// Where to put a picture of a fault, if anywhere.
    std::string picture;
};

/// One run of the game, from its start until it is closed or killed: bouts of noise, between which a sensible player
/// must find his way to the map. It needs a process of its own, which it may end, and ends with a failure at a fault.
void Sit(const SittingOptions& options, Ledger& ledger);

}  // namespace brix::monkey
