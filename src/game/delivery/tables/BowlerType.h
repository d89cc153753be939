#pragma once

#include <array>
#include <string>
#include <vector>

namespace brix {

/// The overs that one kind of computer bowler can bowl, by difficulty.
struct BowlerType {
    /// Six delivery keys, in bowling order.
    using Over = std::array<std::string, 6>;
    using Overs = std::vector<Over>;

    /// Up to this level index, the level decides the over.
    static constexpr int kLastFixedLevelIndex = 9;

    Overs difficulty0;
    Overs difficulty1;
    Overs difficulty2;
    Overs difficulty3;
    Overs difficulty4;
    Overs difficulty5;

    /// Any difficulty but 0 to 4 gives the hardest list.
    const Overs& GetDifficultyList(int difficultyType) const;
    /// The level's own over on the fixed levels; a random one beyond them, or where the list is too short.
    const Over& GetRandomDeiverySet(int difficultyType, int currentLevelIndex) const;
};

}  // namespace brix
