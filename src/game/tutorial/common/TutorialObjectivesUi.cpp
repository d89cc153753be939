/*
 * Ticks an objective when its index is below the star count: with two stars, 0 and 1 are complete
 * and 2 is not.
 */
#include "game/tutorial/common/TutorialObjectivesUi.h"

#include "engine/ui/Image.h"

namespace brix {

void TutorialObjectivesUi::Init(int level, int objective, int starCount) {
    levelIndex = level;
    objectiveNumber = objective;
    WasObjectiveAchieved = objective < starCount;
    tickHolder->sprite = WasObjectiveAchieved ? completeTick : incompleteTick;
    tickHolder->SetEnabled(true);
}

}  // namespace brix
