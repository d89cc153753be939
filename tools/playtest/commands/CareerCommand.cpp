#include <nlohmann/json.hpp>

#include "game/frame/state/GlobalVariables.h"
#include "playtest/CareerRun.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brix::commands {

void Career(Playtest& playtest, Arguments& arguments, Answer& answer) {
    const int lastLevel = arguments.Integer(1, GlobalVariables::TotalLevelsInGame);
    arguments.ExpectEnd();

    // The expert stands in unless the script has chosen a player.
    bot::Autoplay& autoplay = playtest.GetAutoplay();
    const bool wasOff = !autoplay.GetSkill();
    if (wasOff) autoplay.SetSkill(&bot::kExpert);
    CareerRun run(playtest, lastLevel);
    run.Play();
    if (wasOff) autoplay.SetSkill(nullptr);
    answer["tries"] = run.Tries();
}

}  // namespace brix::commands
