#pragma once

#include <algorithm>
#include <optional>

#include "Program.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"
#include "support/SavedGame.h"

namespace brix {

/// Times the wall clock. The games' time-outs shrink with it, so it leaves room for a busy machine.
inline constexpr int kSharedSpeed = 3;

/// A game in a process of its own, whose player has just opened two-player matches.
class Phone {
public:
    Phone(std::string name, std::string seed, std::string server)
        : arguments{PLAYTEST_PROGRAM,
                    "--profile",
                    name,
                    "--seed",
                    seed,
                    "--data-dir",
                    folder.Path(),
                    "--server",
                    server,
                    "--speed",
                    std::to_string(kSharedSpeed)} {
        SaveGameWithMultiplayerOpen(folder.Path());
        Restart();
    }

    void Kill() { game.reset(); }
    void Restart() { game.emplace(arguments); }

    void Begin(std::string_view command) { game->WriteLine(command); }
    /// The answer to the oldest command. One that fails ends the test.
    Json Finish() {
        const Json answer = Json::Parse(game->ReadLine());
        if (!answer["ok"].Bool()) throw std::runtime_error(answer["error"].String());
        return answer;
    }
    Json Do(std::initializer_list<std::string_view> commands) {
        std::optional<Json> answer;
        for (const std::string_view command : commands) {
            Begin(command);
            answer = Finish();
        }
        return *answer;
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Json& node : Do({"ui"})["nodes"].Items()) {
            if (!node["control"].Bool()) texts.push_back(node["text"].String());
        }
        return texts;
    }
    std::string TextAfter(std::string_view caption) {
        const auto texts = Texts();
        return texts.at(std::ranges::find(texts, caption) - texts.begin() + 1);
    }
    int RewardsWaiting() { return static_cast<int>(std::ranges::count(Texts(), "Collect")); }

private:
    TempFolder folder;
    std::vector<std::string> arguments;
    std::optional<Program> game;
};

/// A server in a process of its own, on a free port.
struct SharedServer {
    TempFolder folder;
    Program program{{SERVER_PROGRAM, "--listen", "127.0.0.1:0", "--data-dir", folder.Path()}};
    std::string greeting = program.ReadLine();
    std::string address = greeting.substr(greeting.rfind(' ') + 1);
};

}  // namespace brix
