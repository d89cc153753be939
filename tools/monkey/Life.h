#pragma once

#include <cstdint>
#include <string>

#include "monkey/Ledger.h"
#include "playtest/ScratchFolder.h"

namespace brix::monkey {

struct LifeOptions {
    int touches = 2500;
    bool isTracing = false;
    /// Where to put a picture of a fault, if anywhere.
    std::string picture;
};

/// Saved games to start from. They are earned by playing, once for all lives.
class Profiles {
public:
    Profiles();
    /// Puts in `folder` the saved game of a player who has won that many levels.
    void Copy(int levelsWon, const std::string& folder) const;

private:
    ScratchFolder store;
};

/// One player's data folder under the monkey, through many starts of the game. The seed decides everything: the
/// profile, the company and every touch. Throws at the first fault.
void Live(std::uint64_t seed, const Profiles& profiles, const LifeOptions& options, Ledger& ledger);

}  // namespace brix::monkey
