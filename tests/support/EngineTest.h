#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"

namespace brix {

/// A fresh folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// A running engine with an empty scene, a data folder of its own and a wall clock that follows the frames. Any fault
/// that the engine reports fails the test, unless the test takes it with Diagnostics::TakeErrors.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// When a frame of that length, stepped next, ends: the moment of what is posted for it.
    static double NextFrameTime(double frame = kFrame);
    void Step(int frames = 1);
    void Run(double seconds, double frame = kFrame);
    /// Ends the engine and starts another on the same data folder.
    void Restart();

    TempFolder dataFolder;
    double wallClock = 1'800'000'000;
    std::unique_ptr<Engine> engine;
};

}  // namespace brix
