/*
 * Shows the arrow for the sweep that a shot stage teaches. Each stage announcement first hides
 * both arrows, then looks the stage up in two tables, one for the straight arrow and one for the
 * curved. A stage that stands in neither table therefore shows no arrow.
 */
#include "game/tutorial/batting/screen/TutorialShotJoystickArrowUi.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

struct StraightArrow {
    int stage;
    float turn;
    float scale;
};

struct CurvedArrow {
    int stage;
    Vector2 position;
    Vector3 scale;
};

// Turns are in degrees about the z axis, from an arrow drawn pointing right: 0 leaves it so for
// the pull, and 180 points it left for the cut.
constexpr StraightArrow kStraightArrows[] = {
    {BattingStage::kFirstDrive, 270, 1.5F},
    {BattingStage::kLastDrive, 270, 1.5F},
    {BattingStage::kCut, 180, 2},
    {BattingStage::kPull, 0, 2},
};
// A negative y scale flips the arrow upside down for the low shots. A negative x scale cancels the
// mirroring below, so the pulls point right while the cuts point left.
constexpr CurvedArrow kCurvedArrows[] = {
    {BattingStage::kHighCut, {0, 140}, {2, 2, 2}},
    {BattingStage::kLowCut, {0, -140}, {2, -2, 2}},
    {BattingStage::kLowPull, {0, -140}, {-2, -2, 2}},
    {BattingStage::kHighPull, {0, 140}, {-2, 2, 2}},
};
// Half a turn about the y axis swaps left and right, and applies to every curved arrow.
constexpr Vector3 kMirrored{0, 180, 0};

void Show(const RectTransform& arrow, Vector3 turn, Vector3 scale) {
    arrow.gameObject->SetLocalEulerAngles(turn);
    arrow.gameObject->SetLocalScale(scale);
    arrow.gameObject->SetActive(true);
}

}  // namespace

void TutorialShotJoystickArrowUi::OnEnable() {
    Listen(this, EventID::TUTORIAL_STAGE_START, &TutorialShotJoystickArrowUi::TutorialStageStart_X);
}

void TutorialShotJoystickArrowUi::TutorialStageStart_X(const Payload& announcement) {
    const int stage = StageOf(announcement);
    straightArrow->gameObject->SetActive(false);
    leftToRightTopArrow->gameObject->SetActive(false);
    for (const StraightArrow& arrow : kStraightArrows) {
        if (arrow.stage == stage) Show(*straightArrow, {0, 0, arrow.turn}, Vector3::One() * arrow.scale);
    }
    for (const CurvedArrow& arrow : kCurvedArrows) {
        if (arrow.stage != stage) continue;
        leftToRightTopArrow->SetAnchoredPosition(arrow.position);
        Show(*leftToRightTopArrow, kMirrored, arrow.scale);
    }
}

}  // namespace brix
