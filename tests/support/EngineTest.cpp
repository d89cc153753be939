/*
 * Implements the temporary folder and the engine fixture, which steps frames by hand and turns
 * leftover engine errors into test failures.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"

namespace brix {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "brix-test-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

EngineTest::EngineTest() {
    Restart();
}

EngineTest::~EngineTest() {
    // Ending the engine first lets errors from its shutdown count too.
    engine.reset();
    for (const std::string& error : Diagnostics::TakeErrors()) ADD_FAILURE() << "engine error: " << error;
}

double EngineTest::NextFrameTime(double frame) {
    return Time::RealNow() + frame;
}

void EngineTest::Step(int frames) {
    Run(frames * kFrame);
}

void EngineTest::Run(double seconds, double frame) {
    // Rounds, so that an inexact quotient does not lose a frame.
    for (long left = std::lround(seconds / frame); left > 0; --left) {
        wallClock += frame;
        engine->Step(frame);
    }
}

void EngineTest::Restart() {
    // Without this, the new engine would start on the data folder while the old one still ran.
    engine.reset();
    engine = std::make_unique<Engine>(EngineConfig{1, dataFolder.Path(), [this] { return wallClock; }});
}

}  // namespace brix
