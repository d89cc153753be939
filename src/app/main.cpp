#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/WindowedGame.h"

namespace {

int Run(int argc, char** argv) {
    brix::SessionOptions options;
    CLI::App app(brix::kGameTitle, "play");
    app.add_option("--profile", options.profile, "Play as another player, with saves of their own")->type_name("NAME");
    app.add_option("--data-dir", options.dataDir, "Keep the saves in this folder")->type_name("DIR");
    app.add_option("--server", options.server, "Use this server, not the local one")->type_name("HOST:PORT");
    app.add_flag("--offline", options.offline, "Play without any server");

    try {
        app.parse(argc, argv);
        options.seed = std::random_device()();
        return brix::RunWindowedGame(options) ? 0 : 1;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brix: %s\n", error.what());
        return 1;
    }
}
