/*
 * Forks a child that plays the game and writes its clock and state down a pipe as JSON. The parent
 * reads the pipe to its end, checks the exit status, and passes the clock on through `options`.
 */
#include "EarlierRun.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "engine/core/Diagnostics.h"

namespace brix {
namespace {

[[noreturn]] void ReportAndDie(Playtest& game, int pipeEnd) {
    dprintf(pipeEnd, R"({"clock": %f, "state": %s})", game.WallClock(), game.Run("state").c_str());
    // `_exit` runs no destructors, so the game gets no orderly shutdown in which to save.
    _exit(game.HasFailed() ? 1 : 0);
}

std::string ReadAll(int pipeEnd) {
    std::string text;
    char buffer[512];
    for (ssize_t count; (count = read(pipeEnd, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(pipeEnd);
    return text;
}

}  // namespace

Json PlayEarlierRun(PlaytestOptions& options,
                    const std::function<void(Playtest&, const std::function<void()>&)>& play) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        try {
            Playtest game(options);
            play(game, [&] { ReportAndDie(game, ends[1]); });
            ReportAndDie(game, ends[1]);
        } catch (const std::exception& error) {
            dprintf(ends[1], "%s", error.what());
            _exit(1);
        }
    }
    // While the parent held a write end open, `read` would never see the end. Reading comes before
    // `waitpid`, or a report larger than the pipe could block both.
    close(ends[1]);
    const std::string report = ReadAll(ends[0]);
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error(fmt::format("the earlier run failed ({}): {}", status, report));

    const Json result = Json::Parse(report);
    options.startClock = result["clock"].Double();
    return result["state"];
}

}  // namespace brix
