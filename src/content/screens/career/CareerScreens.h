#pragma once

namespace brix {

class CareerMapUi;
class GameObject;

/// The career map and the details of its levels.
void RegisterCareerScreens();

void BuildCareerMap(GameObject& root);
/// The two popups in which the coach points at the bowling tutorial and at multiplayer.
void AddMapCoaches(GameObject& root, CareerMapUi& map);

}  // namespace brix
