/*
 * Lists the fuzz targets and runs those that need a process of their own. RunInChild forks, the
 * child runs the input and tells the outcome through its exit status, and the parent turns that
 * into a yes or no. The targets report faults by throwing, mostly through the Expect helpers, and
 * the child prints the reason before it exits.
 */
#include "fuzz/FuzzTarget.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Diagnostics.h"

namespace brix::fuzz {
namespace {

constexpr unsigned kHangSeconds = 120;

constexpr NamedTarget kTargets[] = {
    {"player_data", MakePlayerDataTarget},       {"preferences", MakePreferencesTarget},
    {"gateway_server", MakeGatewayServerTarget}, {"gateway_client", MakeGatewayClientTarget},
    {"gateway_tour", MakeGatewayTourTarget},     {"room_relay", MakeRoomRelayTarget},
    {"room_client", MakeRoomClientTarget},
};

[[noreturn]] void RunAndExit(FuzzTarget& target, const std::string& input, const std::function<void()>& atEnd) {
    // The default action of SIGALRM ends the process, so a hang reaches the parent as death by
    // signal. The alarm is set here, in the child, because a fork does not inherit a pending one.
    std::signal(SIGALRM, SIG_DFL);
    alarm(kHangSeconds);
    try {
        target.Run(input);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "finding: {}\n", fault.what());
        _exit(EXIT_FAILURE);
    }
    atEnd();
    // _exit skips the exit handlers and static destructors, which were copied from the parent and
    // are the parent's to run.
    _exit(EXIT_SUCCESS);
}

}  // namespace

std::span<const NamedTarget> Targets() {
    return kTargets;
}

bool RunInChild(FuzzTarget& target, const std::string& input, const std::function<void()>& atEnd) {
    const pid_t child = fork();
    Expect(child >= 0, "cannot start a process");
    // The child never returns from this call, so what follows runs in the parent only.
    if (child == 0) RunAndExit(target, input, atEnd);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    if (WIFSIGNALED(status)) fmt::print(stderr, "finding: ended by signal {}\n", WTERMSIG(status));
    // The status is zero only after a normal exit with code 0; a failure code or a signal makes it
    // nonzero.
    return status == 0;
}

void Expect(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

void ExpectNoEngineErrors() {
    // The throw ends the loop at once, so only the first error is reported.
    for (const std::string& error : Diagnostics::TakeErrors()) throw std::runtime_error("engine error: " + error);
}

void Empty(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
}

}  // namespace brix::fuzz
