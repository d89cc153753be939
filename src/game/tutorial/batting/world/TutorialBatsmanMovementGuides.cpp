/*
 * Runs the two walking stages: it shows a mark and an arrow, checks each frame whether the
 * batsman's parent is inside the target cube, and then ends the stage. openWalk holds the state;
 * it is set by PrepareForMovement and emptied on arrival or when the aids are hidden.
 */
#include "game/tutorial/batting/world/TutorialBatsmanMovementGuides.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/batting/BattingStages.h"
#include "game/tutorial/batting/world/TutorialBatsmanMovement.h"

namespace brix {
namespace {

/// A cube to walk into, and the local pose of the arrow that leads there.
struct Walk {
    Vector3 centre;
    float size;
    Vector3 arrowPosition;
    Vector3 arrowRotation;

    bool Contains(Vector3 point) const {
        const Vector3 offset = point - centre;
        return std::abs(offset.x) <= size / 2 && std::abs(offset.y) <= size / 2 && std::abs(offset.z) <= size / 2;
    }
};

// The index is the walk number and also selects the entry in movementAids, so both must keep the
// same order.
constexpr Walk kWalks[] = {
    {{-1.15F, 0.05F, 1.5F}, 1.4F, {-0.5F, 0.05F, 0.5F}, {90, 150, 0}},
    {{1.1F, 0.05F, 0}, 1.3F, {-0.2F, 0.05F, 0.93F}, {90, 310, 0}},
};

}  // namespace

// For walk 0 the cube covers x -1.85 to -0.45 and z 0.8 to 2.2; cut to the walkable ground, that
// leaves x -0.7 to -0.45 and z 0.8 to 2.
Rect TutorialBatsmanMovementGuides::WalkEnd(std::size_t walk) {
    const Walk& target = kWalks[walk];
    const Vector2 middle{target.centre.x, target.centre.z};
    const Vector2 half = Vector2{target.size, target.size} / 2;
    return Rect::Between(middle - half, middle + half).Intersection(TutorialBatsmanMovement::kWalkableGround);
}

void TutorialBatsmanMovementGuides::OnEnable() {
    Listen(this, EventID::TUTORIAL_STAGE_START, &TutorialBatsmanMovementGuides::TutorialStageStart_X);
}

void TutorialBatsmanMovementGuides::OnUpdate() {
    if (!openWalk || !kWalks[*openWalk].Contains(batsmanParent->Position())) return;
    // Cleared before the events, so that the stage is completed once and a walk opened by a
    // listener is not wiped afterwards.
    openWalk.reset();
    // The release comes first because it freezes the batsman's animator, and the bat controller
    // sets the speed back to 1 on completion.
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP);
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_STAGE_COMPLETED);
}

void TutorialBatsmanMovementGuides::TutorialStageStart_X(const Payload& announcement) {
    switch (StageOf(announcement)) {
        case BattingStage::kFirstWalk: return StartStage3();
        case BattingStage::kSecondWalk: return StartStage4();
        // The walk back starts here, then the aids are hidden as for the other stages without a
        // walk.
        case BattingStage::kFirstDrive: StartStage5(); [[fallthrough]];
        default: return DisableAllAids();
    }
}

void TutorialBatsmanMovementGuides::PrepareForMovement(std::size_t walk) {
    // This empties openWalk, so it has to come before the assignment.
    DisableAllAids();
    openWalk = walk;
    movementAids[walk]->SetActive(true);
    arrow->SetLocalPosition(kWalks[walk].arrowPosition);
    arrow->SetLocalEulerAngles(kWalks[walk].arrowRotation);
    arrow->SetActive(true);
}

void TutorialBatsmanMovementGuides::DisableAllAids() {
    openWalk.reset();
    for (const auto& mark : movementAids) mark->SetActive(false);
    arrow->SetActive(false);
}

void TutorialBatsmanMovementGuides::TweenBatsmanToStartPosition() {
    Tweens::Move(*batsmanParent, startPos5, GlobalVariables::duration5_1);
}

}  // namespace brix
