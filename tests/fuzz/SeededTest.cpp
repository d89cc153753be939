/*
 * Runs each fuzz target as an ordinary test, without a fuzzing engine. The target's own seeds go
 * first, then the stored findings whose file names start with the target's name, then mutated
 * seeds. An input that fails is written to the temporary folder, and the test goes on to the next
 * one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Diagnostics.h"
#include "engine/device/Files.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutations.h"

namespace brix::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int kQuickRounds = 60;
constexpr int kWholeGameRounds = 20;

class SeededFuzzTest : public ::testing::TestWithParam<std::size_t> {
protected:
    void Try(const std::string& input, const std::string& label) {
        if (RunInChild(*target, input)) return;
        const fs::path kept = fs::temp_directory_path() / (name + "-" + label);
        Files::WriteAtomically(kept, input);
        ADD_FAILURE() << "a fault comes out with the input kept in " << kept;
    }

    const std::string name{Targets()[GetParam()].name};
    const std::unique_ptr<FuzzTarget> target = Targets()[GetParam()].make();
};

TEST_P(SeededFuzzTest, SeedsPastFindingsAndMutationsBringOutNoFault) {
    EngineLog::SetEnabled(false);
    const std::vector<std::string> seeds = target->Seeds();
    for (const std::string& seed : seeds) Try(seed, "seed");

    for (const auto& finding : fs::directory_iterator(BRIX_FINDINGS)) {
        const std::string file = finding.path().filename();
        if (file.starts_with(name)) Try(Files::Read(finding.path()).value(), file);
    }

    // Without shuffle the product is 0, so the rounds draw from the same seed in each run; with
    // shuffle they follow the seed of the test run.
    RandomGenerator random(::testing::UnitTest::GetInstance()->random_seed() * GTEST_FLAG_GET(shuffle));
    const auto mutateBytes = [&random](std::string& bytes) {
        const int place = random.Range(0, static_cast<int>(bytes.size()));
        // Zero or one byte gives way to zero or one new byte, which makes an insertion, a
        // deletion, an overwrite or no change.
        bytes.replace(place, random.Range(0, 2), random.Range(0, 2), static_cast<char>(random.Next()));
    };
    for (int round = 0; round < (target->RunsOnce() ? kWholeGameRounds : kQuickRounds); ++round) {
        // Each round starts from an unchanged seed, so mutations do not pile up across rounds. The
        // remainder needs at least one seed.
        std::string input = seeds[round % seeds.size()];
        Mutate(input, random, mutateBytes);
        Try(input, std::to_string(std::hash<std::string>()(input)));
    }
}

// GoogleTest takes only letters, digits and underscores in these names, so the targets' names must
// keep to them.
INSTANTIATE_TEST_SUITE_P(Targets, SeededFuzzTest, ::testing::Range(std::size_t{0}, Targets().size()),
                         [](const auto& info) { return std::string(Targets()[info.param].name); });

}  // namespace
}  // namespace brix::fuzz
