#include "game/delivery/bowler/BowlerController.h"

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

void BowlerController::OnEnable() {
    BowlerRunUp::OnEnable();
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &BowlerController::Callback_Both_Ready_Delivery);
    Listen(this, EventID::EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT, [this] { StartBowlerRunup(); });
}

void BowlerController::Callback_Both_Ready_Delivery() {
    RepositionBowler();
    if (GlobalVariables::GetIsSinglePlayer()) StartRoutine(RunUpForComputer());
}

Routine BowlerController::RunUpForComputer() {
    // A ball is called after the frame's animation; moved now, he would be drawn once at the crease.
    co_await NextFrame();
    // A spinner's over should come from a spinner's run-up.
    bowlerType = static_cast<BowlerDataType>(DifficultyManager::bowlerType);
    StartBowlerRunup();
}

}  // namespace brix
