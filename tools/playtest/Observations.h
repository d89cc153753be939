#pragma once

#include <array>
#include <string>
#include <string_view>

/// Reads the running game without changing it. What does not exist yet reads as empty or 0.
namespace brix::observe {

struct Score {
    int runs = 0;
    int wickets = 0;
    int balls = 0;
    int target = 0;
};

struct Progress {
    /// The level being played or last chosen, from 1.
    int level = 0;
    int coins = 0;
    int lives = 0;
    std::array<int, 50> stars{};
};

std::string SceneName();
std::string ScreenName();
/// Whether any visible text contains `part`.
bool ShowsText(std::string_view part);
Score CurrentScore();
Progress CurrentProgress();

}  // namespace brix::observe
