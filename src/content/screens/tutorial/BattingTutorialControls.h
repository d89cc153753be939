#pragma once

#include "engine/core/Ref.h"

namespace brix {

class GameObject;
class Joystick;
class TutorialUiController;

/// What the screen's aids point at in the 3D view.
struct BattingTutorialSubjects {
    /// Where the batsman stands: the middle of his soles.
    Ref<GameObject> batsman;
    /// The two marks that he walks to.
    Ref<GameObject> firstMark;
    Ref<GameObject> secondMark;
};

/// Adds the sticks with their arrows and hand guides, and gives them to `controller`. Returns the movement stick.
Joystick& AddBattingTutorialControls(GameObject& gameplayUi, TutorialUiController& controller,
                                     const BattingTutorialSubjects& subjects);

}  // namespace brix
