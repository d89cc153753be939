/*
 * Fits the assist volumes to the level when an innings starts, then keeps a latch for each
 * delivery. The ready event clears the latch, the first volume entered sets it together with its
 * kind, and further volumes are ignored until the next ready event.
 */
#include "game/delivery/ball/FakeColliderController.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {

void FakeColliderController::OnEnable() {
    Listen(this, EventID::EVENT_INNINGS_START, &FakeColliderController::Callback_Innings_Start);
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &FakeColliderController::Reset);
    Listen(this, EventID::EVENT_ON_FAKE_COLLIDER_TRIGGERED, &FakeColliderController::Callback_Fake_Collider_Triggered);
}

void FakeColliderController::Callback_Innings_Start() {
    // The level index counts only in single-player; any other match gets the normal boxes.
    const bool isEasy = GlobalVariables::GetIsSinglePlayer() &&
                        GlobalVariables::CurrentSelectedLevelIndex < HalvaneConfig::EASY_LEVELS_CAP;
    SetColliderDifficulty(isEasy ? 0 : 1);
}

void FakeColliderController::SetColliderDifficulty(int index) {
    for (const auto& [collider, center, size] : fakeColliderDifficultyDatas) {
        // Both lists are checked before either is used, so centre and size change together or the
        // box keeps its present shape.
        if (!collider || index < 0 || index >= std::ssize(center) || index >= std::ssize(size)) continue;
        collider->center = center[index];
        collider->size = size[index];
    }
}

void FakeColliderController::ToggleFakeColliders(bool flag, GameObject& volume) {
    volume.SetActive(flag);
}

void FakeColliderController::Reset() {
    isFakeColliderTriggered = false;
    fakeCollisionType = FakeCollisionType::FC_None;
}

void FakeColliderController::Callback_Fake_Collider_Triggered(const Payload& kind) {
    // Returning before the payload is read preserves the first kind. The follower event is
    // therefore raised only when its volume is entered first.
    if (std::exchange(isFakeColliderTriggered, true)) return;
    fakeCollisionType = kind.Get<FakeCollisionType>();
    if (fakeCollisionType == FakeCollisionType::FC_CUTS_FOLLOW)
        HalvEventHandler::TriggerEvent(EventID::EVENT_ON_CUT_SHOT_COLLIDER_FOLLOWER_TRIGGER);
}

}  // namespace brix
