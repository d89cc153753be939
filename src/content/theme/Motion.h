#pragma once

#include "content/theme/Basics.h"

/// Small movements that make a screen feel alive. Each starts whenever its widget is shown, and runs in real time, so
/// also while the game is paused.
namespace brix::ui {

/// Swells into place and fades in.
void PopIn(Node node, float delay = 0);
void FadeIn(Node node, float delay = 0);
/// Comes in from `offset` away. Not for the child of a row, column or grid, which is placed by that.
void SlideIn(Node node, Vector2 offset, float delay = 0);
/// Breathes, to draw the eye to the main action.
void Pulse(Node node, float growth = 0.05F);
/// Turns clockwise for good.
void Revolve(Node node, float secondsPerTurn);

}  // namespace brix::ui
