/*
 * Runs the named scenarios, or the default ones if none is named, each in a new process of this
 * same executable. The parent starts the child with `--here`, the scenario's name and the launch
 * time; the child runs the scenario and answers by its exit code. The result is 0 for success, 1
 * for a failure or missed target, and 2 for an unknown name.
 */
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Measure.h"
#include "Scenarios.h"

namespace {

using namespace brix::bench;

/// Followed by a scenario's name and the time of the launch, it runs that scenario in this very process.
constexpr char kChildOption[] = "--here";

// Set in the child from the parent's reading. The two compare because the monotonic clock is the
// same for all processes.
double launchedAt = 0;

struct Scenario {
    std::string name;
    const char* title;
    void (*run)();
    bool runsByDefault = true;
};

// Scenarios run in this order, whatever the order of the arguments, and a name given twice runs
// once.
const Scenario kScenarios[] = {
    {"match", "Career matches without drawing", MatchWithoutDrawing},
    {"frame", "The game's own work in a frame", OwnWork},
    {"software", "The software renderer at 1280x720", SoftwareRenderer},
    {"launch", "The first frame", [] { FirstFrame(launchedAt); }},
    {"memory", "Memory over a whole career", MemoryOverFiftyMatches},
    {"parts", "Where a match frame's own work goes", PartsOfAFrame, false},
    {"window", "Pacing in a real window, in real time; needs a display", WindowPacing, false},
};

const Scenario* Find(const std::string& name) {
    const auto found = std::ranges::find(kScenarios, name, &Scenario::name);
    return found == std::end(kScenarios) ? nullptr : found;
}

bool RunHere(const Scenario& scenario) {
    try {
        scenario.run();
        return !WasTargetMissed();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return false;
    }
}

bool RunInChild(const Scenario& scenario) {
    fmt::print("{}\n", scenario.title);
    // The child writes to the same output through a buffer of its own, so the title must leave
    // first to stand above the figures.
    std::fflush(stdout);
    // The strings own the writable characters that `arguments` points to, and must outlive the
    // spawn.
    std::string words[] = {"/proc/self/exe", kChildOption, scenario.name, std::to_string(Now())};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // A status of 0 means a normal exit with code 0, so a crash counts as a failure too.
    return posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

int Usage() {
    fmt::print(stderr, "usage: tools/bench [NAME...]\n");
    for (const Scenario& scenario : kScenarios) {
        fmt::print(stderr, "  {:<10}{}{}\n", scenario.name, scenario.title,
                   scenario.runsByDefault ? "" : " (only when named)");
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> names(argv + 1, argv + argc);
    if (names.size() == 3 && names[0] == kChildOption && Find(names[1])) {
        launchedAt = std::strtod(names[2].c_str(), nullptr);
        return RunHere(*Find(names[1])) ? 0 : 1;
    }
    if (!std::ranges::all_of(names, Find)) return Usage();

    bool succeeded = true;
    for (const Scenario& scenario : kScenarios) {
        const bool isWanted = names.empty() ? scenario.runsByDefault : std::ranges::count(names, scenario.name) > 0;
        // `&=` still runs the child after an earlier failure, so one bad scenario does not hide
        // the rest.
        if (isWanted) succeeded &= RunInChild(scenario);
    }
    return succeeded ? 0 : 1;
}
