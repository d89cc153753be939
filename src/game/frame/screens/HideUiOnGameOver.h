#pragma once

#include "engine/ui/Canvas.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

/// Hides the canvas on its object when the match ends, with any result. The object stays active.
class HideUiOnGameOver : public Component {
private:
    void OnEnable() override {
        const Ref<Canvas> canvas = gameObject->Get<Canvas>();
        Listen(this, EventID::EVENT_ANNOUNCE_GAME_OVER, [canvas] { canvas->SetEnabled(false); });
    }
};

}  // namespace brix
