#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Payload;
class RectTransform;

/// Lays an arrow over the shot stick along the sweep that the stage teaches.
class TutorialShotJoystickArrowUi : public Component {
public:
    /// Both point right as drawn; the curved one also rises.
    Ref<RectTransform> straightArrow;
    Ref<RectTransform> leftToRightTopArrow;

private:
    void OnEnable() override;
    void TutorialStageStart_X(const Payload& announcement);
};

}  // namespace brix
