/*
 * Runs work in child processes and tells the parent whether it succeeded. Results other than that
 * must go through shared memory, mapped before the child is started.
 */
#include "monkey/Processes.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace brix::monkey {
namespace {

[[noreturn]] void ThrowSystemError(const char* call) {
    throw std::system_error(errno, std::generic_category(), call);
}

}  // namespace

pid_t Spawn(const std::function<void()>& work) {
    // A fork copies unwritten output, which both processes would then print.
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0) ThrowSystemError("fork");
    if (process > 0) return process;

    // The kernel kills the child if its parent dies, so no game is left running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // Leaves without running exit handlers or static destructors, unlike the successful end
        // below.
        std::_Exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

bool Join(pid_t process) {
    int status = 0;
    if (waitpid(process, &status, 0) < 0) ThrowSystemError("waitpid");
    if (WIFSIGNALED(status)) {
        fmt::print(stderr, "the game {}\n", WTERMSIG(status) == SIGALRM ? "hangs" : strsignal(WTERMSIG(status)));
    }
    // Zero means a normal exit with code 0; a signal or another code gives false.
    return status == 0;
}

void* MapSharedMemory(std::size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) ThrowSystemError("mmap");
    return memory;
}

}  // namespace brix::monkey
