/*
 * Plays the career up to a level, the last one if none is named, and answers with the tries and a
 * table of batting figures.
 */
#include <nlohmann/json.hpp>

#include "game/frame/state/GlobalVariables.h"
#include "playtest/CareerRun.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brix::commands {

void Career(Playtest& playtest, Arguments& arguments, Answer& answer) {
    const int lastLevel = arguments.Integer(1, GlobalVariables::TotalLevelsInGame);
    arguments.ExpectEnd();

    // Needs its name: an unnamed temporary would be gone at the end of this statement, before the
    // run plays.
    const bot::TemporarySkill playing(playtest.GetAutoplay(), bot::kExpert);
    CareerRun run(playtest, lastLevel);
    run.Play();
    answer["tries"] = run.Tries();
    Answer& batting = answer["batting"] = Answer::array();
    for (const auto& [balls, met, edged, runs, wickets] : run.Batting()) {
        batting.push_back({{"balls", balls}, {"met", met}, {"edged", edged}, {"runs", runs}, {"wickets", wickets}});
    }
}

}  // namespace brix::commands
