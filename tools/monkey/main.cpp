/*
 * Runs a number of players' lives, each in its own process, and sums up what they met. The ledgers
 * lie in shared memory, so that what a life writes there outlasts its process, even one that
 * crashed. The exit code is 0 if no life failed, and 1 after a fault or a bad command line.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <span>

#include "monkey/Life.h"
#include "monkey/Processes.h"

namespace {

using namespace brix::monkey;

struct Options {
    std::uint64_t firstSeed = 0;
    int lives = 8;
    int jobs = 1;
    LifeOptions life;
};

void Summarise(std::span<const Ledger> ledgers, int failures) {
    Tally sum;
    for (const Ledger& ledger : ledgers) sum.Add(ledger.tally);
    fmt::print("{} touches in {:.1f} hours of play: {} starts, {} pauses, {} network switches, {} clock jumps, ",
               sum.touches, sum.gameSeconds / 3600, sum.starts, sum.pauses, sum.networkSwitches, sum.clockJumps);
    fmt::print("{} two-player matches, {} ways back to the map\nScreens:", sum.twoPlayerMatches, sum.waysOut);
    for (std::size_t screen = 1; screen < sum.screensSeen.size(); ++screen) {
        if (sum.screensSeen[screen]) fmt::print(" {}", brix::kScreenNames[screen]);
    }
    fmt::print("\n{} of {} lives met a fault\n", failures, ledgers.size());
    if (failures > 0) fmt::print("To replay one: monkey --seed N --lives 1 --trace --picture fault.png\n");
}

bool Run(const Options& options) {
    const Profiles profiles;
    const std::span ledgers(MakeShared<Ledger>(options.lives), options.lives);
    int failures = 0;
    // Keeps up to `jobs` processes running. With 8 lives and 3 jobs, turns 0 to 2 spawn, turns 3
    // to 7 wait for one and then spawn, and turns 8 to 10 only wait. That makes 8 waits for 8
    // lives, and the numbers also match when there are more jobs than lives.
    for (int turn = 0; turn < options.lives + options.jobs; ++turn) {
        if (turn >= options.jobs && !Join(-1)) ++failures;
        // Capturing `turn` by reference does no harm: the new process has its own copy, which this
        // loop does not advance.
        if (turn < options.lives) Spawn([&] { Live(options.firstSeed + turn, profiles, options.life, ledgers[turn]); });
    }
    Summarise(ledgers, failures);
    return failures == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Touches the game at random, and fails at a crash, an engine error, lost progress or a dead end.");
    app.add_option("--seed", options.firstSeed, "The first life's seed; the others count on from it");
    app.add_option("--lives", options.lives, "How many players' lives to run")->check(CLI::PositiveNumber);
    app.add_option("--touches", options.life.touches, "The touches in each life")->check(CLI::PositiveNumber);
    app.add_option("--jobs", options.jobs, "How many lives run at once")->check(CLI::PositiveNumber);
    app.add_flag("--trace", options.life.isTracing, "Print every action and every change of screen");
    app.add_option("--picture", options.life.picture, "Save what the game shows at a fault")->type_name("FILE");

    try {
        app.parse(argc, argv);
        return Run(options) ? 0 : 1;
    } catch (const CLI::Success& help) {
        // A request for help is thrown too. It must be caught before std::exception, its base, or
        // it would be reported as an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "monkey: {}\n", error.what());
        return 1;
    }
}
