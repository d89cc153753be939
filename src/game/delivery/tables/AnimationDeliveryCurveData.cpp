/*
 * Converts the curves between the map used for lookup and the two lists used for storage, where
 * entries at the same index belong together.
 */
#include "game/delivery/tables/AnimationDeliveryCurveData.h"

#include <algorithm>
#include <stdexcept>

namespace brix {

void AnimationDeliveryCurveData::OnBeforeStore() {
    if (keyFrameCollectionCont <= 0) return;
    keys.clear();
    values.clear();
    for (const auto& [clipName, points] : keyFrameCollection) {
        keys.push_back(clipName);
        values.push_back({points});
    }
}

void AnimationDeliveryCurveData::OnAfterLoad() {
    if (keyFrameCollectionCont <= 0) return;
    // Stops at the shorter list, so a name without points, or points without a name, is left out.
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
        if (!keyFrameCollection.emplace(keys[i], values[i].vectorList).second)
            throw std::invalid_argument("The delivery curves name the clip " + keys[i] + " twice");
    }
}

}  // namespace brix
