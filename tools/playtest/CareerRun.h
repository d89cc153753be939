#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/BattingTally.h"

namespace brix {

class Playtest;

/// Plays the career from wherever the game stands, by touches. Autoplay bats, bowls and follows the coach; this does
/// the rest: prompts, the map, results, and waiting for energy.
class CareerRun {
public:
    CareerRun(Playtest& playtest, int lastLevel)
        : playtest(playtest), lastLevel(lastLevel), tries(lastLevel), batting(lastLevel) {}

    /// Until the last level is won and the map shows. Throws CommandError when the game leads nowhere.
    void Play();
    /// Finishes whatever is under way, until the map shows and its controls answer. Throws when that takes too long.
    static void ReturnToMap(Playtest& playtest, double seconds);
    /// How often each level was begun during this run.
    const std::vector<int>& Tries() const { return tries; }
    /// What came of the balls faced in each level's matches.
    const std::vector<BattingTally::Level>& Batting() const { return batting.Levels(); }

private:
    bool IsLastLevelWon() const;
    void WatchProgress();
    void TakeNextStep();
    void ChooseLevel();
    bool TapAny(std::initializer_list<std::string_view> controls);

    Playtest& playtest;
    const int lastLevel;
    std::vector<int> tries;
    BattingTally batting;
    std::string scene;
    int balls = 0;
    double lastProgressAt = 0;
};

}  // namespace brix
