#pragma once

#include <string>
#include <unordered_map>

#include "engine/math/Vector.h"
#include "game/delivery/tables/BowlerType.h"

namespace brix {

/// The fixed tables that are read by delivery key. Look keys up with `at`, which throws for an unknown one.
class DeliveryData {
public:
    DeliveryData() = delete;

    /// Only keys of release point 1 have a clip.
    static const std::unordered_map<std::string, int> deliveryKeyToAnimIndexDictionary;
    /// Where each delivery pitches.
    static const std::unordered_map<std::string, Vector3> deliveryKeyToBounceIndicatorDict;

    static const BowlerType fast;
    static const BowlerType offSpin;
    static const BowlerType leggSpin;

    /// A copy, so that shuffling it leaves the tables alone. `bowlerType` is a `BowlerDataType` value.
    static BowlerType::Over GetDeliveryKeys(int bowlerType, int difficultyType, int currentLevelIndex);
};

}  // namespace brix
