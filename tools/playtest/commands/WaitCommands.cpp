/*
 * Lets the game run on, either for a set time or until a scene, screen, event or text comes.
 * Awaited holds the question and can be asked again and again; the match command uses it too.
 */
#include <fmt/core.h>

#include "playtest/Observations.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brix::commands {
namespace {

constexpr double kLongestWait = 86'400;
constexpr double kDefaultPatience = 60;

}  // namespace

// Members are initialised in the order of their declaration, so `kind` takes the first word and
// `value` the second. Swapping them in the struct would swap the words.
Awaited::Awaited(Arguments& arguments)
    : kind(arguments.OneOf({"scene", "screen", "event", "text"})), value(arguments.Word()) {}

bool Awaited::HasCome(Playtest& playtest) const {
    if (kind == "scene") return observe::SceneName() == value;
    if (kind == "screen") return observe::ScreenName() == value;
    // Asking about an event goes through TakeFresh, so a second call may answer otherwise. What is
    // left after the other kinds is "text".
    return kind == "event" ? playtest.Events().TakeFresh(value) : observe::ShowsText(value);
}

void Wait(Playtest& playtest, Arguments& arguments, Answer&) {
    const double seconds = arguments.Number(0, kLongestWait);
    arguments.ExpectEnd();
    playtest.Wait(seconds);
}

void Until(Playtest& playtest, Arguments& arguments, Answer&) {
    const Awaited awaited(arguments);
    // "until scene X" waits up to 60 s, "until scene X 5" up to 5 s.
    const double seconds = arguments.IsEmpty() ? kDefaultPatience : arguments.Number(0, kLongestWait);
    arguments.ExpectEnd();

    if (!playtest.WaitUntil([&] { return awaited.HasCome(playtest); }, seconds)) {
        throw CommandError(fmt::format("no {} \"{}\" within {} s; the scene is \"{}\" and the screen \"{}\"",
                                       awaited.kind, awaited.value, seconds, observe::SceneName(),
                                       observe::ScreenName()));
    }
}

}  // namespace brix::commands
