#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/frame/events/EventID.h"
#include "game/frame/screens/Screen.h"
#include "playtest/Playtest.h"
#include "support/EngineTest.h"

namespace brix {

/// The real screens, managers, score and game cycle, in match scenes that have no players: a test says how each ball
/// ends. The menus are blank.
class MatchScreensTest : public ::testing::Test, public Object {
protected:
    MatchScreensTest();
    ~MatchScreensTest() override;

    void OpenMenu(const char* scene);
    /// Up to the start of the first ball.
    void StartLevel(int levelIndex);
    /// Scores each outcome, ends that ball, and lets whatever follows open.
    void Bowl(std::initializer_list<int> outcomes);

    static Screen Current();
    bool Reaches(Screen screen, double seconds);
    /// All the texts that the player sees, without markup.
    static std::vector<std::string> Texts();
    /// The visible text of that name.
    static std::string TextOf(const std::string& name);
    int Count(EventID id) const;
    static int Coins();
    std::string Analytics() const;

    TempFolder dataFolder;
    Playtest game{{.dataDir = dataFolder.Path()}};
    std::vector<EventID> raised;
};

}  // namespace brix
