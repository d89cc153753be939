#pragma once

#include "game/delivery/input/DeliveryButtonRow.h"

namespace brix {

class Payload;

/// The delivery-type buttons of the bowling tutorial. They answer once the coach has asked for a choice, and the first
/// choice calls his next instruction.
class TutorialBowlingDeliveryManager final : public DeliveryButtonRow {
public:
    void OnInputReceived(const std::string& inType) override;

private:
    void OnEnable() override;
    void Callback_Bowler_Type_Updated(const Payload& choice);

    bool canReceiveInput = false;
    bool triggeredOnce = false;
};

}  // namespace brix
