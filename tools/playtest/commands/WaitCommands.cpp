#include <fmt/core.h>

#include "playtest/Observations.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brix::commands {
namespace {

constexpr double kLongestWait = 86'400;
constexpr double kDefaultPatience = 60;

}  // namespace

void Wait(Playtest& playtest, Arguments& arguments, Answer&) {
    const double seconds = arguments.Number(0, kLongestWait);
    arguments.ExpectEnd();
    playtest.Wait(seconds);
}

void Until(Playtest& playtest, Arguments& arguments, Answer&) {
    const std::string kind = arguments.OneOf({"scene", "screen", "event", "text"});
    const std::string value = arguments.Word();
    const double seconds = arguments.IsEmpty() ? kDefaultPatience : arguments.Number(0, kLongestWait);
    arguments.ExpectEnd();

    const auto hasCome = [&] {
        if (kind == "scene") return observe::SceneName() == value;
        if (kind == "screen") return observe::ScreenName() == value;
        return kind == "event" ? playtest.Events().TakeFresh(value) : observe::ShowsText(value);
    };
    if (!playtest.WaitUntil(hasCome, seconds)) {
        throw CommandError(fmt::format("no {} \"{}\" within {} s; the scene is \"{}\" and the screen \"{}\"", kind,
                                       value, seconds, observe::SceneName(), observe::ScreenName()));
    }
}

}  // namespace brix::commands
