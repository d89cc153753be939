#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Program.h"
#include "Proxy.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"

namespace brix {

/// Times the wall clock. The games' time-outs shrink with it, so it leaves room for a busy machine.
inline constexpr int kSharedSpeed = 3;

/// A server in a process of its own, on a free port.
struct SharedServer {
    SharedServer() { Restart(); }

    void Kill() { program.reset(); }
    /// With the same accounts, at a new address.
    void Restart();

    TempFolder folder;
    std::optional<Program> program;
    std::string address;
};

/// A game in a process of its own, on a line of its own, whose player has just opened two-player matches. Its time
/// passes only while it carries out a command.
class Phone {
public:
    /// The line's delays are in the game's seconds, which pass `speed` times as fast as the wall clock's.
    Phone(const std::string& name, unsigned seed, const std::string& server, Proxy::Line line = {},
          int speed = kSharedSpeed);

    void Kill() { game.reset(); }
    void Restart() { game.emplace(arguments); }
    Proxy& Line() { return proxy; }

    void Begin(std::string_view command) { game->WriteLine(command); }
    /// The answer to the oldest command. One that fails ends the test.
    Json Finish();
    Json Do(std::initializer_list<std::string_view> commands);
    bool TryTap(std::string_view control);

    /// The payloads of the events of that name, among all events since the last call.
    std::vector<Json> TakeEvents(std::string_view name);
    std::vector<std::string> Texts();
    std::string TextAfter(std::string_view caption);
    int RewardsWaiting();

    const std::string name;

private:
    TempFolder folder;
    Proxy proxy;
    std::vector<std::string> arguments;
    std::optional<Program> game;
};

}  // namespace brix
