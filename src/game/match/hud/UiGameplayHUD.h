/*
 * Switches groups of on-screen controls on and off, and at each both-ready event sets the batting
 * group from the shared batting flag, which must already be right for the coming ball.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

/// Shows the batting controls only to the side that bats.
class UiGameplayHUD final : public Component {
public:
    Ref<GameObject> bowlingInput;
    Ref<GameObject> battingInput;
    Ref<GameObject> bowlingDeliveryToggle;

    void ToggleBowlingInput(bool shown) { bowlingInput->SetActive(shown); }
    void ToggleBattingInput(bool shown) { battingInput->SetActive(shown); }
    void ToggleBowlingDeliveryToggle(bool shown) { bowlingDeliveryToggle->SetActive(shown); }

private:
    void OnEnable() override {
        // Reads the flag when the event arrives, so a change of innings needs no new listener.
        Listen(this, EventID::EVENT_BOTH_READY_DELIVERY,
               [this] { ToggleBattingInput(GlobalVariables::IsLocalPlayerBatting); });
    }
};

}  // namespace brix
