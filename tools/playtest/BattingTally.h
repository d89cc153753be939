#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace brix {

/// Counts, level by level, what becomes of the balls that the player faces in the career's matches.
class BattingTally : public Object {
public:
    struct Level {
        int balls = 0;
        /// Contacts, and those of them off an edge.
        int met = 0;
        int edged = 0;
        int runs = 0;
        int wickets = 0;
    };

    explicit BattingTally(int levelCount);

    const std::vector<Level>& Levels() const { return levels; }

private:
    std::vector<Level> levels;
};

}  // namespace brix
