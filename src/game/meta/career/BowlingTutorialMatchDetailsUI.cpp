/*
 * Sets up the details of the bowling lesson's level. While no later level is unlocked, the close
 * button is dead, a hand points the way and the overlay is darker; the objective rows are filled
 * in either case.
 */
#include "game/meta/career/BowlingTutorialMatchDetailsUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/common/TutorialObjectivesUi.h"

namespace brix {
namespace {

constexpr float kCompulsoryDarkening = 3;

}  // namespace

void BowlingTutorialMatchDetailsUI::ShowLevel(int starCount) {
    const bool isCompulsory = levelIndex == GlobalVariables::HighestUnlockedLevelIndex;
    closeButton->interactable = !isCompulsory;
    handTapAnimation->SetActive(isCompulsory);
    if (isCompulsory) overlayImage->color.a *= kCompulsoryDarkening;
    for (int row = 0; row < std::ssize(objectives); ++row) objectives[row]->Init(levelIndex, row, starCount);
}

}  // namespace brix
