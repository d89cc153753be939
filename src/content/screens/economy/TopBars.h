#pragma once

#include "content/theme/Place.h"

namespace brix {

class GameObject;
class TopBarUIDashboard;

/// The bars lie over the screens and under the popups.
inline constexpr int kTopBarOrder = 1;
inline constexpr int kMenuPopupOrder = 2;

inline constexpr ui::Place kCoinChipPlace = ui::TopRight(610, 40, 260, 68);
inline constexpr ui::Place kEnergyChipPlace = ui::TopRight(310, 40, 250, 68);

/// Each takes the top right corner of its menu's canvas.
void AddCareerTopBar(GameObject& canvas);
TopBarUIDashboard& AddDashboardTopBar(GameObject& canvas);

/// Gives a menu its pool of flying reward icons.
void AddRewardFlights(GameObject& canvas);

}  // namespace brix
