#pragma once

#include "content/theme/Place.h"

namespace brix {
class BowlingSwipe;
class DeliveryButtonRow;
class GameObject;
}  // namespace brix

/// The bowler's controls, which a two-player match and the bowling tutorial share.
namespace brix::ui {

/// Where the ball rests, in shares of the screen. The 3D view grows with the screen's height, so the pitch keeps its
/// distance from this point in every window.
inline constexpr Vector2 kBallRest{0.5F, 0.165F};
inline constexpr Place kDeliveryButtonsPlace = BottomRight(24, 92, 760, 256);

/// Lays the pad out below the handler's object, which must fill the screen, and adds the bounce marker to `world`.
void LayOutSwipePad(BowlingSwipe& swipe, GameObject& world);

/// Lays the five buttons out below the row's object, which must fill the screen.
void LayOutDeliveryButtons(DeliveryButtonRow& row);

}  // namespace brix::ui
