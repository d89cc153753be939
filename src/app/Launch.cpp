/*
 * Turns the command line into SessionOptions, runs the windowed game with a fresh random seed, and
 * maps each outcome to an exit status. Parsing mistakes and later failures are caught apart,
 * because only the latter go to `tell`.
 */
#include "app/Launch.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/WindowedGame.h"

namespace brix {
namespace {

void Print(const char* reason) {
    std::fprintf(stderr, "brix: %s\n", reason);
}

}  // namespace

int Launch(int argc, const char* const* argv, const TellRefusal& tell) {
    SessionOptions options;
    CLI::App app(kGameTitle, "play");
    app.add_option("--profile", options.profile, "Play as another player, with saves of their own")->type_name("NAME");
    app.add_option("--data-dir", options.dataDir, "Keep the saves in this folder")->type_name("DIR");
    app.add_option("--server", options.server, "Use this server, not the local one")->type_name("HOST:PORT");
    app.add_flag("--offline", options.offline, "Play without any server");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. CLI::Success derives from
        // CLI::ParseError, so this handler must stand first.
        return app.exit(help);
    } catch (const CLI::ParseError& mistake) {
        Print(mistake.what());
        return 1;
    }
    try {
        options.seed = std::random_device()();
        return RunWindowedGame(options) ? 0 : 1;
    } catch (const std::exception& error) {
        Print(error.what());
        tell(error.what());
        return 1;
    }
}

}  // namespace brix
