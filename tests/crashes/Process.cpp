/*
 * Runs work in a forked child and reports to the parent, through the exit status alone, whether it
 * went well.
 */
#include "Process.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace brix {
namespace {

constexpr int kFewKills = 8;

}  // namespace

// Unflushed output would be copied into the child and printed twice, so it is flushed before the
// fork.
Process::Process(const std::function<void()>& work) : id((std::fflush(nullptr), fork())) {
    if (id < 0) throw std::runtime_error("cannot start a process");
    if (id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

bool Process::Kill() {
    if (id == 0) return false;
    kill(id, SIGKILL);
    const int status = Reap();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool Process::Succeeds() {
    return Reap() == 0;
}

int Process::Reap() {
    int status = -1;
    // Zeroing the id as the child is reaped makes a later Kill, such as the destructor's, a no-op.
    waitpid(std::exchange(id, 0), &status, 0);
    return status;
}

int KillCount() {
    const char* count = std::getenv("BRIX_KILLS");
    return count ? std::stoi(count) : kFewKills;
}

}  // namespace brix
