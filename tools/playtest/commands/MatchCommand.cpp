/*
 * Finds an opponent, plays one multiplayer match as an expert and answers with its result. Two
 * loops do the work: one taps through the menus until the match scene shows, the other clears what
 * comes up in the match until it is over. The result is then read from the event log. If the line
 * names something to wait for, the command ends as soon as that comes, without a result in the
 * answer.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/ui/CanvasQuery.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/GameResult.h"
#include "playtest/Observations.h"
#include "playtest/Playtest.h"
#include "playtest/autoplay/Autoplay.h"
#include "playtest/commands/Commands.h"

namespace brix::commands {
namespace {

// In seconds.
constexpr double kGlance = 0.7;
constexpr double kLongestSearch = 300;
constexpr double kLongestMatch = 600;
constexpr double kEnergyWait = 3600;

/// Taps the first of the controls that a touch would reach.
bool TapAny(Playtest& playtest, std::initializer_list<std::string_view> controls) {
    // The order is a ranking: the first control within reach gets the tap, and there is at most
    // one tap a call, since the screen may differ afterwards.
    for (const std::string_view control : controls) {
        if (!FindTapPoint(control).point) continue;
        playtest.Tap(control);
        return true;
    }
    return false;
}

/// One step on the way to an opponent, from wherever the player stands.
void HeadForMatch(Playtest& playtest) {
    // Tried before the screen is looked at, so these go first wherever they can be reached.
    if (TapAny(playtest, {"Retry", "Sign in", "Accept"})) return;
    if (observe::ScreenName() == "OutOfResource") {
        // Moves the wall clock on by an hour instead of playing through it.
        playtest.AdvanceWallClock(kEnergyWait);
        TapAny(playtest, {"Close"});
    } else if (observe::ScreenName() == "Matchmaking") {
        TapAny(playtest, {"Wait"});
    } else if (observe::SceneName() == kDashboardScene) {
        // Play comes first, so that a reward is collected only when the coach insists.
        TapAny(playtest, {"BAT", "FAST", "Play", "Claim", "Collect", "Continue", "Next", "Close", "Back"});
    } else if (observe::SceneName() == kMainMenuScene) {
        TapAny(playtest, {"Multiplayer", "Collect", "Close"});
    }
}

bool IsInMatch() {
    return observe::SceneName() == kMultiplayerMatchScene;
}

/// What the result screen has shown since the event log had `from` entries.
std::optional<nlohmann::json> FindResult(Playtest& playtest, std::size_t from) {
    // Entries before `from` are skipped, so the result of an earlier match in the same session is
    // not taken for this one.
    for (const EventLog::Entry& event : std::span(playtest.Events().All()).subspan(from)) {
        if (event.name == "EVENT_GAME_OVER") return nlohmann::json::parse(event.payload);
    }
    return std::nullopt;
}

// Looks for `isDone` for up to kGlance at a time and calls `act` once after each look in vain. The
// deadline is checked only between looks, so a limit of 300 s can run over by a glance and by the
// time that `act` takes.
void GlanceUntil(Playtest& playtest, const std::function<bool()>& isDone, void (*act)(Playtest&), double limit,
                 std::string_view failure) {
    const double deadline = playtest.Elapsed() + limit;
    while (!playtest.WaitUntil(isDone, kGlance)) {
        if (playtest.Elapsed() > deadline) {
            throw CommandError(fmt::format("{} in {} s; the screen is {}", failure, limit, observe::ScreenName()));
        }
        act(playtest);
    }
}

const char* NameOf(GameResult result) {
    if (result == GameResult::DRAW) return "draw";
    return result == GameResult::WIN ? "win" : "loss";
}

}  // namespace

void Match(Playtest& playtest, Arguments& arguments, Answer& answer) {
    std::optional<Awaited> stop;
    if (!arguments.IsEmpty()) {
        arguments.OneOf({"until"});
        stop.emplace(arguments);
    }
    arguments.ExpectEnd();
    bool hasStopped = false;
    // Remembers that the awaited thing came. Both loops and the last check ask again, and by then
    // a scene may have passed or TakeFresh may have used up the event.
    const auto stops = [&] { return hasStopped = hasStopped || (stop && stop->HasCome(playtest)); };

    const bot::TemporarySkill playing(playtest.GetAutoplay(), bot::kExpert);
    // Counted before the first tap, so that FindResult sees everything this match logs.
    const std::size_t firstEvent = playtest.Events().All().size();
    GlanceUntil(
        playtest, [&] { return stops() || IsInMatch(); }, &HeadForMatch, kLongestSearch, "no match began");
    // If the first loop ended on the awaited thing, this one ends at its first look, as `stops`
    // stays true.
    GlanceUntil(
        playtest, [&] { return stops() || observe::ScreenName() == "DashboardUi" || !IsInMatch(); },
        [](Playtest& game) {
            TapAny(game, {"FAST", "Continue"});
        },
        kLongestMatch, "the match did not end");
    // Gives the awaited thing one more glance after the match. Without one, `stops` stays false
    // and the game just runs on for that glance before the result is looked up.
    if (playtest.WaitUntil(stops, kGlance)) return;
    if (stop) throw CommandError(fmt::format("the match ended without the {} \"{}\"", stop->kind, stop->value));

    const auto result = FindResult(playtest, firstEvent);
    if (!result) throw CommandError("the match was abandoned without a result");
    answer["result"] = NameOf(result->at("gameResult").get<GameResult>());
    answer["runs"] = result->at("localPlayerRuns").get<int>();
    answer["opponentRuns"] = result->at("localPlayerRunGiven").get<int>();
}

}  // namespace brix::commands
