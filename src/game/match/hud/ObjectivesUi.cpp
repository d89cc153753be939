/*
 * Shows one objective of a level as a sentence with a tick or an empty mark. Init stores the state
 * and UpdateDisplay draws from it.
 */
#include "game/match/hud/ObjectivesUi.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/progress/PlayerDataManager2.h"

namespace brix {
namespace {

std::string Describe(int levelIndex, int objectiveNumber) {
    if (objectiveNumber == 0) return "Win the match";
    const auto levels = PlayerDataManager2::Instance();
    // Without a player data manager the number is left blank.
    return "Win in " + (levels ? std::to_string(levels->GetLevelObjective(levelIndex, objectiveNumber)) : "") +
           " balls";
}

}  // namespace

void ObjectivesUi::Init(int level, int objective, int starCount) {
    levelIndex = level;
    objectiveNumber = objective;
    // Stars are taken to be won in order: with a starCount of 2, objectives 0 and 1 are ticked and
    // 2 is not.
    WasObjectiveAchieved = objective < starCount;
    UpdateDisplay();
}

void ObjectivesUi::UpdateDisplay() {
    objText->text = Describe(levelIndex, objectiveNumber);
    tickHolder->sprite = WasObjectiveAchieved ? completeTick : incompleteTick;
    tickHolder->SetEnabled(true);
}

}  // namespace brix
