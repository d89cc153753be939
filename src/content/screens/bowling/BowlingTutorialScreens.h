#pragma once

namespace brix {
class GameObject;
}

/// What the bowling tutorial draws over its controls. Each function fills a part of the screen-sized `canvas`.
namespace brix::ui {

/// The wickets, the clock, and the call of a wicket.
void AddBowlingTutorialScoreboard(GameObject& canvas);
/// The coach's instructions, the cup and the result.
void AddBowlingTutorialGuides(GameObject& canvas);
void AddBowlingTutorialResult(GameObject& guide);
/// The choice of fast or spin, with which the tutorial opens.
void AddBowlingTutorialChoice(GameObject& canvas);

}  // namespace brix::ui
