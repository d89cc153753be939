/*
 * Runs the server from the command line: reads the options over defaults taken from the
 * environment and the program's location, starts a ServerThread and sleeps until SIGINT or
 * SIGTERM. The server is a local object of Run, so it lives until Run returns. Exceptions that
 * leave Run are printed by main, which then exits with a failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "server/ServerThread.h"

namespace {

namespace fs = std::filesystem;
using brix::server::ServerOptions;

/// The folder that a game uses for the server inside it, so that the same accounts are found either way.
fs::path DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "brix/local.server";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/brix/local.server";
}

// Looks in the program's folder and then upwards until the table is found: for
// /opt/brix/bin/server that is /opt/brix/bin, /opt/brix, /opt and /. If the link cannot be read,
// the path is empty, the loop is skipped and the table is sought from the working directory.
fs::path FindQuestTable() {
    fs::path table = "assets/quests.json";
    std::error_code ignored;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", ignored); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::exists(folder / table, ignored)) return folder / table;
    }
    return table;
}

void SetAddress(ServerOptions& options, const std::string& address) {
    // The last colon splits, so a host that contains colons itself, as in IPv6, stays whole.
    const auto colon = address.rfind(':');
    if (colon == address.npos || !CLI::detail::lexical_cast(address.substr(colon + 1), options.port)) {
        throw CLI::ValidationError("--listen", "expected HOST:PORT");
    }
    options.host = address.substr(0, colon);
}

int Run(int argc, char** argv) {
    ServerOptions options{.dataDir = DefaultDataDir(), .questTable = FindQuestTable()};
    CLI::App app(
        "The gateway and room relay of Brix Pro 2. It checks no credentials: use it on trusted networks only.");
    app.add_option_function<std::string>(
           "--listen", [&](const std::string& address) { SetAddress(options, address); }, "Where to listen")
        ->type_name("HOST:PORT")
        ->default_str(fmt::format("{}:{}", options.host, options.port));
    app.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->capture_default_str();
    app.add_option("--maintenance-until", options.maintenanceUntil, "Report maintenance until this Unix time");
    app.add_option("--min-version", options.minVersion, "The lowest version code that may play");
    app.add_option("--clock-offset", options.clockOffset, "Seconds added to the clock");
    // Returns from Run after --help or a bad option, before the server starts.
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's thread exists, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const brix::server::ServerThread server(options);
    fmt::print("Listening on {}:{}\n", options.host, server.Port());
    // Into a pipe stdout is fully buffered, and the line would stay there while sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brix-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
