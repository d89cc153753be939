/*
 * Writes preferences, ends and restarts the engine or blocks the file, and then compares both the
 * values and the raw files on disk. Restart() makes the values come from the file and not from
 * memory.
 */
#include <filesystem>

#include "engine/core/Diagnostics.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using StoredPreferences = EngineTest;

TEST_F(StoredPreferences, KeepTheirValuesAndTypesOverARestart) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "\"é\"\n");
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "\"é\"\n");
    // A whole-numbered float must still be a float after the restart, so asking for an int yields
    // the fallback.
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
}

TEST_F(StoredPreferences, ADamagedFileGoesAsideWithThePlayerData) {
    const std::string preferences = Files::InDataFolder("preferences.json");
    const std::string save = Files::InDataFolder("PlayerData.dat");
    std::string suffix = ".damaged";
    int number = 1;
    // Covers an empty file, a cut-off object, a root that is not an object, a value of an
    // unsupported kind and nesting deep enough to exhaust a recursive parser.
    for (const std::string& damaged : {std::string(), std::string("{\"a\": 1"), std::string("\xFF\x01"),
                                       std::string("[1]"), std::string("{\"a\": {}}"), std::string(100'000, '[')}) {
        // The engine ends before the files are replaced, so nothing it writes on the way out can
        // cover them.
        engine.reset();
        Files::WriteAtomically(preferences, damaged);
        Files::WriteAtomically(save, suffix);
        Restart();
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_EQ(Files::Read(preferences + suffix), damaged);
        EXPECT_EQ(Files::Read(save + suffix), suffix);
        // Earlier copies must survive, so the names run .damaged, .damaged.2, .damaged.3. The
        // suffix is also the save's content, which tells the rounds apart.
        suffix = ".damaged." + std::to_string(++number);
    }
}

TEST_F(StoredPreferences, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    const std::string path = Files::InDataFolder("preferences.json");
    Preferences::SetInt("coins", 1);
    Step();
    const auto old = Files::Read(path);

    // A directory stands where the temporary file belongs, and its child keeps it from being
    // removed as an empty one.
    std::filesystem::create_directories(path + ".tmp/obstacle");
    Preferences::SetInt("coins", 2);
    Run(5);
    EXPECT_EQ(Diagnostics::TakeErrors().size(), 1U);
    EXPECT_EQ(Files::Read(path), old);

    std::filesystem::remove_all(path + ".tmp");
    // No value is set again, so a changed file proves that the failed write was retried.
    Run(5);
    EXPECT_NE(Files::Read(path), old);
}

}  // namespace
}  // namespace brix
