#pragma once

#include <string>
#include <vector>

namespace brix {

class CoachPanel;
class GameObject;

/// Fills `parent` with a coach panel and gives its pieces to `panel`: the coach at the bottom left, in one of `poses`
/// (pictures in coach/), and his box beside him. Touches pass through all of it.
void LayOutCoachPanel(GameObject& parent, CoachPanel& panel, const std::vector<std::string>& poses);

}  // namespace brix
