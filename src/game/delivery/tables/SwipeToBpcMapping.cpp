/*
 * Builds the whole delivery-key to bounce-point-key map once, during static initialisation, by
 * running each key of `DeliveryKey::All` through `BounceCell::Of`. Look-ups then only search the
 * finished map.
 */
#include "game/delivery/tables/SwipeToBpcMapping.h"

#include <fmt/core.h>

#include "engine/core/Diagnostics.h"
#include "game/delivery/tables/BounceCell.h"

namespace brix {

const std::unordered_map<std::string, std::string> SwipeToBpcMapping::swipeToBpcDictionary = [] {
    std::unordered_map<std::string, std::string> mapping;
    for (const DeliveryKey& key : DeliveryKey::All()) {
        const BounceCell cell = BounceCell::Of(key);
        // Padding keeps column and row apart: type 3, release point 1, column 4 and row 12 read
        // "3_1_0412".
        mapping.emplace(key.ToString(),
                        fmt::format("{}_{}_{:02}{:02}", key.type, key.releasePoint, cell.column, cell.row));
    }
    return mapping;
}();

std::string SwipeToBpcMapping::GetBpcKeyForDelivery(const std::string& swipeKeyForDelivery) {
    const auto found = swipeToBpcDictionary.find(swipeKeyForDelivery);
    if (found != swipeToBpcDictionary.end()) return found->second;
    EngineLog::Info(
        "SwipeToBpcMapping, GetBpcKeyForDelivery - SwipeKeyForDelivery not found : no such key SwipeKey : " +
        swipeKeyForDelivery);
    // Its release point is 0, while mapped keys start at 1, so the fallback cannot be mistaken for
    // a mapped result.
    return kFallbackKey;
}

}  // namespace brix
