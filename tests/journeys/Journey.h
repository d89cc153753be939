#pragma once

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "playtest/Playtest.h"
#include "support/EngineTest.h"

namespace brix {

/// The whole game on a data folder of its own, driven by playtest's commands. It starts at the first command, so set
/// `options` before that. Any error that the engine reports fails the test.
class Journey : public ::testing::Test {
protected:
    Journey();
    ~Journey() override;

    Playtest& Game();
    /// Runs commands, one a line, and returns the last answer. One that fails ends the test.
    Json Do(std::string_view script);
    /// Runs one command, which may fail.
    Json Try(std::string_view command);
    /// Quits the game. The next command starts it again, on the same data and with the wall clock where it stood.
    void Quit();

    /// Where a thumb goes down for the shot stick, and how far down it then drags to pick the drive, which puts the
    /// stick at its backlift.
    static constexpr int kShotThumbX = 1440;
    static constexpr int kShotPressY = 560;
    static constexpr int kDrivePickedY = 535;
    /// Finger 0 presses there and picks the drive, in two moves 0.02 s apart.
    void PressAndPickTheDrive();
    /// A point above or below the press, as playtest's `down` and `move` take it.
    static std::string OnTheShotStick(int y);

    TempFolder dataFolder;
    PlaytestOptions options;

private:
    std::optional<Playtest> playtest;
};

}  // namespace brix
