#pragma once

#include <string>

#include "content/theme/Basics.h"

namespace brix {

class Countdown;
class LeaderboardItem;

/// A board's row, hidden until it is filled. What is in it is sized by the height of `place`.
LeaderboardItem& AddLeaderboardRow(ui::Node parent, ui::Place place);
/// Shows days, hours and minutes.
Countdown& AddCountdown(ui::Node parent, ui::Place place, const ui::TextLook& look);
/// A season's picture in a thin frame.
Image& AddSeasonBanner(ui::Node parent, ui::Place place);
/// What stands in the middle of a board that has no rows. It starts hidden.
GameObject& AddEmptyNotice(ui::Node parent, std::string message);

}  // namespace brix
