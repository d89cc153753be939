#pragma once

namespace brix {

class GameObject;

/// Every screen from the toss to the result.
void RegisterMatchScreens();

namespace ui {

void BuildCareerHud(GameObject& root);
void BuildTwoPlayerHud(GameObject& root);
void BuildPause(GameObject& root);
void BuildOverChange(GameObject& root);
void BuildSaveWicket(GameObject& root);
void BuildWicketCutscene(GameObject& root);
void BuildInningsChange(GameObject& root);
void BuildCareerResult(GameObject& root);
void BuildTwoPlayerResult(GameObject& root);
void BuildCup(GameObject& root);
void BuildToss(GameObject& root);

}  // namespace ui
}  // namespace brix
