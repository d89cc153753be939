#pragma once

#include <array>

namespace brix {

/// The stars won on one career level. A star, once won, is never lost.
struct LevelStats {
    static constexpr int kMaxStars = 3;

    std::array<bool, kMaxStars> objectivesCompleted{};

    int GetStarsAchieved() const {
        int stars = 0;
        for (const bool completed : objectivesCompleted) stars += completed;
        return stars;
    }

    /// Marks the first `starCount` stars as won; a count outside 1 to 3 changes nothing.
    void UpdateObjectiveStatus(int starCount) {
        if (starCount > kMaxStars) return;
        for (int star = 0; star < starCount; ++star) objectivesCompleted[star] = true;
    }
};

}  // namespace brix
