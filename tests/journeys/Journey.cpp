/*
 * Holds at most one running game, started by the first command and dropped by `Quit`. Between the
 * two, changes to `options` wait for the next start.
 */
#include "Journey.h"

#include <sstream>

#include "engine/core/Diagnostics.h"

namespace brix {
namespace {

/// A fixed date, so that seasons and quests are the same on every run.
constexpr double kStartClock = 1'800'000'000;

}  // namespace

Journey::Journey() : options{.dataDir = dataFolder.Path(), .startClock = kStartClock} {}

Journey::~Journey() {
    Quit();
}

Playtest& Journey::Game() {
    return playtest ? *playtest : playtest.emplace(options);
}

void Journey::PressAndPickTheDrive() {
    Do("down 0 " + OnTheShotStick(kShotPressY) + "\n wait 0.02\n move 0 " + OnTheShotStick(kShotPressY - 20) +
       "\n wait 0.02\n move 0 " + OnTheShotStick(kDrivePickedY));
}

std::string Journey::OnTheShotStick(int y) {
    return std::to_string(kShotThumbX) + " " + std::to_string(y);
}

Json Journey::Do(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::optional<Json> answer;
    // `std::ws` skips indentation and blank lines, so scripts can be laid out freely. A script
    // with no command at all throws at `answer.value()`.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        answer = Try(line);
        if (!(*answer)["ok"].Bool()) throw std::runtime_error(line + ": " + (*answer)["error"].String());
    }
    return answer.value();
}

Json Journey::Try(std::string_view command) {
    return Json::Parse(Game().Run(command), std::string(command));
}

void Journey::Quit() {
    // The clock has to be read while the game still exists. Errors are collected after it is gone,
    // so those raised during shutdown fail the test too.
    if (playtest) options.startClock = playtest->WallClock();
    playtest.reset();
    for (const std::string& error : Diagnostics::TakeErrors()) ADD_FAILURE() << "engine error: " << error;
}

}  // namespace brix
