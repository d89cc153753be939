/*
 * Looks up the chosen delivery by its key, keeps the record in one shared place, and builds from
 * it the key of the matching clip. A delivery has to be selected first; until then the record is a
 * default one.
 */
#include "game/delivery/tables/AllDeliveries2.h"

#include <fmt/core.h>

#include "game/delivery/tables/GamePlayDataManager.h"
#include "game/frame/util/HalvaneUtils.h"

namespace brix {

void AllDeliveries2::SetRightySelectedDelivery(const std::string& deliveryKey) {
    HalvaneUtils::Log("AllDeliveries2, SetRightySelectedDelivery, deliveryKey:" + deliveryKey);
    rightySelectedDelivery = GamePlayDataManager::Instance->GetDeliverylogicAsset(deliveryKey);
}

std::string AllDeliveries2::GetDt_Rp_LineLength() {
    const DeliveryLogicAsset2& record = rightySelectedDelivery;
    std::string clipKey = fmt::format("{}_{}_{}{}", record.GetDeliveryType(), record.GetReleasePointIndex(),
                                      record.cpLine, record.cpLength);
    HalvaneUtils::Log(fmt::format("AllDeliveries2,GetDt_Rp_LineLength: {}...key..{} cpNUmber {}", clipKey, record.key,
                                  record.GetCpNumber()));
    return clipKey;
}

}  // namespace brix
