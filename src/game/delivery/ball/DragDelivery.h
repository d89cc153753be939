#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "game/delivery/tables/DeliveryDataBall1Ball2.h"

namespace brix {

/// What a drag of the ball bowls. Both phones work it out from the same two numbers.
struct DragDelivery {
    // Lines on the canvas. A drag is measured from the cancel line and the centre line.
    static constexpr float kReleaseLineY = 865.8F;
    static constexpr float kCancelLineY = 475.5F;
    static constexpr float kCentreLineX = 1082;

    bool isSpinBowler = true;
    /// The length class and the lateral class.
    int dY = 1;
    int dX = 0;
    /// The turn at the bounce, in degrees.
    float currentBall2Angle = 0;
    /// Of the animator, for both clips.
    float currentSpeed = 1;

    /// A drag that ends below the cancel line keeps the last length class.
    void Aim(Vector2 swipe);
    std::string AnimKey() const { return DeliveryDataBall1Ball2::AnimationKey(dY, dX); }
    const Ball1Ball2Animations& Animations() const;
    /// The turn of the ball about its centre in one frame of its flight.
    Quaternion SpinPerFrame() const;
};

}  // namespace brix
