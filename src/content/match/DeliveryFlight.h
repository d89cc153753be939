#pragma once

#include "engine/math/Vector.h"
#include "game/delivery/tables/DeliveryKey.h"

namespace brix {

/// The path of one delivery, from the bowler's hand over its bounce marker to behind the keeper, in world space.
class DeliveryFlight {
public:
    /// World units along the pitch for each second of clip time.
    static constexpr float kPace = 10;

    explicit DeliveryFlight(const DeliveryKey& key);

    Vector3 At(float clipTime) const;

private:
    Vector3 bounce;
    float rise;
    /// Sideways movement for each unit travelled after the bounce.
    float deviation;
    /// A seamer's ball also curves in the air.
    bool swings;
};

}  // namespace brix
