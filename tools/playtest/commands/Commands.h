#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "playtest/Arguments.h"

namespace brix {

class Playtest;

/// The fields that a command answers with, beside "ok".
using Answer = nlohmann::ordered_json;

/// Looks the first word up in the table of commands and carries it out. Throws when that fails.
void RunCommand(Playtest& playtest, Arguments arguments, Answer& answer);

/// Each reads all its arguments before it acts, so that a faulty line changes nothing.
namespace commands {

/// Something to wait for, named by the next two words: a scene, a screen, an event or a text.
struct Awaited {
    explicit Awaited(Arguments& arguments);
    bool HasCome(Playtest& playtest) const;

    std::string kind;
    std::string value;
};

using Command = void(Playtest& playtest, Arguments& arguments, Answer& answer);

Command Wait, Until;
Command Tap, Down, Move, Up, Key, Type, Autoplay;
Command Minimise, Restore, Network, Clock;
Command State, Ui, Events, Shot;
Command Career, Match;

}  // namespace commands

}  // namespace brix
