#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string_view>

#include "ScriptedBackend.h"
#include "playtest/Playtest.h"
#include "support/EngineTest.h"

namespace brix {

/// The real start-up, prompts and managers against a scripted backend. The career map and the dashboard are bare
/// scenes, so that nothing but the backend client sends requests.
class BackendTest : public ::testing::Test {
protected:
    BackendTest();
    ~BackendTest() override;

    /// Starts the game and its server, or restarts both on the same data.
    void Launch(bool online = true);
    /// A first start that ends on the career map, signed in or not.
    void LaunchAsNewPlayer(bool signIn = true);
    /// Leaves an account that starts on the dashboard, and the player on it.
    void LaunchAsVeteran();
    void OpenMultiplayer();

    /// These wait a minute at most.
    [[nodiscard]] bool Reaches(std::string_view scene);
    [[nodiscard]] bool Shows(std::string_view text);
    void Tap(std::string_view button);
    void Wait(double seconds) { game->Wait(seconds); }

    static void WinLevels(int count, int stars);
    static std::vector<int> Stars(int levels);
    static int Coins();

    TempFolder dataFolder;
    ScriptedBackend backend;
    double wallClock = 1'800'000'000;
    std::optional<Playtest> game;
};

}  // namespace brix
