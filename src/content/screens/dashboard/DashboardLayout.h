#pragma once

#include "content/theme/Place.h"

/// Where the dashboard's pieces lie on the canvas, also for the screens that point at them. They keep together in a
/// block in the middle, whatever the window's shape.
namespace brix::ui {

/// Reaches above the canvas, which lifts the horizon until the figures stand on grass.
inline constexpr Place kBackdropPlace = Fill(0, -240, 0, 0);
inline constexpr Place kQuestsPlace = Center(-625, -57, 610, 906);
inline constexpr Place kLeaguePlace = Center(655, 32, 550, 728);
inline constexpr Place kSideButtonsPlace = Center(655, -430, 550, 160);
inline constexpr Place kAvatarPlace = Center(30, 50, 680, 760);
inline constexpr Place kPlayPlace = Center(30, -425, 560, 160);
inline constexpr float kPlayLabelSize = 96;

}  // namespace brix::ui
