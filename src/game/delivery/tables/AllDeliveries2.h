#pragma once

#include <string>

#include "game/delivery/tables/DeliveryLogicAsset2.h"

namespace brix {

/// Holds the record of the delivery that a human bowler has chosen.
class AllDeliveries2 {
public:
    AllDeliveries2() = delete;

    static inline DeliveryLogicAsset2 rightySelectedDelivery;

    /// Takes a bounce-point key; throws when it has no record.
    static void SetRightySelectedDelivery(const std::string& deliveryKey);
    /// The clip key of the selected record.
    static std::string GetDt_Rp_LineLength();
    static int GetDeliveryType() { return rightySelectedDelivery.GetDeliveryType(); }
};

}  // namespace brix
