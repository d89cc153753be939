/*
 * Picks an over for a computer bowler: the difficulty selects the list, then the level index or a
 * random draw selects the over in it.
 */
#include "game/delivery/tables/BowlerType.h"

#include "engine/math/Random.h"

namespace brix {

const BowlerType::Overs& BowlerType::GetDifficultyList(int difficultyType) const {
    switch (difficultyType) {
        case 0: return difficulty0;
        case 1: return difficulty1;
        case 2: return difficulty2;
        case 3: return difficulty3;
        case 4: return difficulty4;
        default: return difficulty5;
    }
}

const BowlerType::Over& BowlerType::GetRandomDeiverySet(int difficultyType, int currentLevelIndex) const {
    const Overs& overs = GetDifficultyList(difficultyType);
    const int count = static_cast<int>(overs.size());
    const int drawn = Random::Range(0, count);
    const bool isFixed = currentLevelIndex >= 0 && currentLevelIndex <= kLastFixedLevelIndex;
    // With 10 overs, level index 9 gives the last one and index 10 a random one; with 8 overs,
    // index 9 is random too. An empty list makes `at` throw.
    return overs.at(isFixed && currentLevelIndex < count ? currentLevelIndex : drawn);
}

}  // namespace brix
