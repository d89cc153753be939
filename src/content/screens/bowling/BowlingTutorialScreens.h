#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace brix {
class GameObject;
class TutorialObjectivesUi;
}  // namespace brix

/// What the bowling tutorial draws over its controls. Each function fills a part of the screen-sized `canvas`.
namespace brix::ui {

/// The wickets, the clock, and the call of a wicket.
void AddBowlingTutorialScoreboard(GameObject& canvas);
/// The coach's instructions, the cup and the result.
void AddBowlingTutorialGuides(GameObject& canvas);
void AddBowlingTutorialResult(GameObject& guide);
/// The three rows that the result shares with the level's details; `list` should be 270 high.
std::vector<Ref<TutorialObjectivesUi>> AddBowlingTutorialObjectives(GameObject& list);
/// The choice of fast or spin, with which the tutorial opens.
void AddBowlingTutorialChoice(GameObject& canvas);

}  // namespace brix::ui
