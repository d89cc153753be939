#pragma once

#include "game/delivery/ball/Ball2AnimController.h"
#include "game/tutorial/bowling/TutorialBall2Controller3.h"

namespace brix {

/// Sits beside the tutorial ball's animator and hears its clip reach the keeper.
class TutorialBall2AnimController final : public Component {
public:
    void AtKeeperFrame() { TutorialBall2Controller3::Instance->OnBall2AtKeeperFrame(); }

private:
    void OnAnimationEvent(std::string_view name) override {
        if (name == Ball2AnimController::kKeeperFrame) AtKeeperFrame();
    }
};

}  // namespace brix
