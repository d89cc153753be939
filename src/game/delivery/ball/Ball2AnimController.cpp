/*
 * Passes the clip's keeper frame on to `Ball2Controller` in single-player games and ignores it
 * otherwise.
 */
#include "game/delivery/ball/Ball2AnimController.h"

#include "game/delivery/ball/Ball2Controller.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

void Ball2AnimController::AtKeeperFrame() {
    if (GlobalVariables::GetIsSinglePlayer()) Ball2Controller::Instance->OnBall2AtKeeperFrame();
}

}  // namespace brix
