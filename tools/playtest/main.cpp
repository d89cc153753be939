/*
 * Reads the options, then feeds a script to the game line by line and prints an answer for each
 * command. The script comes from a file or from standard input. The exit code is 0 only if no
 * command failed and no error was counted, also while the game closed.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/core/Diagnostics.h"
#include "playtest/Playtest.h"
#include "playtest/ScratchFolder.h"

namespace {

/// Returns whether all went well. Empty lines and lines that start with # get no answer.
bool RunScript(brix::PlaytestOptions options, std::istream& script) {
    // Declared before the game, so it is destroyed after it: the folder outlives everything that
    // may still save there. It stays empty if the caller chose a folder.
    std::optional<brix::ScratchFolder> scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.emplace().path;

    brix::Playtest playtest(options);
    // Skipping white space also skips line breaks, so blank lines vanish here and an indented #
    // still starts its line.
    for (std::string line; std::getline(script >> std::ws, line);) {
        // endl flushes, so a program that drives this through a pipe gets each answer before it
        // sends the next command.
        if (!line.starts_with('#')) std::cout << playtest.Run(line) << std::endl;
    }
    return !playtest.HasFailed();
}

}  // namespace

int main(int argc, char** argv) {
    brix::PlaytestOptions options;
    std::string scriptFile;
    CLI::App app("Runs the game without a window and touches it as a player would.");
    app.add_option("--data-dir", options.dataDir, "Keep the saves in this folder")->type_name("DIR");
    app.add_option("--profile", options.profile, "The name to sign in with")->type_name("NAME");
    app.add_option("--seed", options.seed, "The seed of everything random")->type_name("N");
    app.add_option("--server", options.server, "Use this server, not a private one")->type_name("HOST:PORT");
    app.add_flag("--offline", options.offline, "Play without any server");
    app.add_option("--speed", options.speed, "Run at N times the wall clock")->check(CLI::Range(0.001, 1e6));
    app.add_flag("--window", options.window, "Show the game in a window");
    double fps = 60;
    app.add_option("--fps", fps, "Frames of 1/N s (60)")->type_name("N")->check(CLI::Range(10.0, 500.0));
    app.add_option("SCRIPT", scriptFile, "Commands, one a line; standard input if left out")->check(CLI::ExistingFile);

    try {
        app.parse(argc, argv);
        // 60 frames a second give about 0.0167 s. The range check on the option keeps this between
        // 0.002 and 0.1 s and rules out a division by zero.
        options.frame = 1 / fps;
        std::ifstream file(scriptFile);
        // Without a script name the stream fails to open as well, which is no error then, so the
        // name is checked first.
        if (!scriptFile.empty() && !file) throw std::runtime_error("cannot read " + scriptFile);
        const bool succeeded = RunScript(options, scriptFile.empty() ? std::cin : file);
        // Closing the game can report errors too.
        return succeeded && brix::Diagnostics::ErrorCount() == 0 ? 0 : 1;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too, and one derived from std::exception.
        // Caught after the general case, it would be printed as a failure with exit code 1.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
