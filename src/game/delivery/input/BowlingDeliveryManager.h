#pragma once

#include "game/delivery/input/DeliveryButtonRow.h"

namespace brix {

/// The delivery-type buttons of a two-player match: shown to the bowling side, with the straight ball chosen anew for
/// every delivery.
class BowlingDeliveryManager final : public DeliveryButtonRow {
public:
    void OnInputReceived(const std::string& inType) override;

private:
    void OnEnable() override;
    void Callback_Both_Ready_Delivery();
};

}  // namespace brix
