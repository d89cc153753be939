/*
 * Finds the function for the first word of a line in one table and runs it with the arguments that
 * are left. A usage error gains the command's own usage on its way out, while a command's other
 * errors pass through as they are.
 */
#include "playtest/commands/Commands.h"

#include <fmt/core.h>

namespace brix {
namespace {

struct Entry {
    std::string_view name;
    std::string_view usage;
    commands::Command* run;
};

// An empty usage also means that the command takes no arguments: RunCommand then checks that for
// it, so functions such as State never look at theirs.
constexpr Entry kCommands[] = {
    {"wait", "S", commands::Wait},
    {"until", "scene|screen|event|text VALUE [S]", commands::Until},
    {"tap", "WHAT", commands::Tap},
    {"down", "F X Y", commands::Down},
    {"move", "F X Y", commands::Move},
    {"up", "F", commands::Up},
    {"key", "NAME", commands::Key},
    {"type", "TEXT", commands::Type},
    {"minimise", "", commands::Minimise},
    {"restore", "", commands::Restore},
    {"network", "on|off", commands::Network},
    {"clock", "S", commands::Clock},
    {"autoplay", "off|novice|expert", commands::Autoplay},
    {"career", "N", commands::Career},
    {"match", "[until scene|screen|event|text VALUE]", commands::Match},
    {"state", "", commands::State},
    {"ui", "", commands::Ui},
    {"events", "", commands::Events},
    {"shot", "FILE [WxH]", commands::Shot},
};

}  // namespace

void RunCommand(Playtest& playtest, Arguments arguments, Answer& answer) {
    const std::string name = arguments.Word();
    for (const Entry& command : kCommands) {
        if (command.name != name) continue;
        try {
            if (command.usage.empty()) arguments.ExpectEnd();
            return command.run(playtest, arguments, answer);
        } catch (const UsageError& error) {
            // A shot with the size 1280 ends as "a size looks like 1280x720; usage: shot FILE
            // [WxH]".
            throw UsageError(fmt::format("{}; usage: {} {}", error.what(), command.name, command.usage));
        }
    }
    throw CommandError(fmt::format("unknown command \"{}\"", name));
}

}  // namespace brix
