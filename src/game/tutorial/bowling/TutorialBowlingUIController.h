#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// Counts the bowling tutorial's instructions: every `TUTORIAL_SHOW_INSTRUCTIONS`, whoever raises it, runs the next.
class TutorialBowlingUIController final : public Component {
public:
    /// The welcome.
    Ref<GameObject> guide1;
    /// The buttons, then the swipe; both must let touches through.
    Ref<GameObject> guide2;
    Ref<GameObject> guide3;
    /// The task, after the practice ball.
    Ref<GameObject> guide5;
    /// The praise, the cup and the result.
    Ref<GameObject> guide7;
    Ref<GameObject> guide8;
    Ref<GameObject> guide9;
    Ref<Text> guide7_text;

    void DisableAllUi();

private:
    void OnEnable() override;

    void ShowInstructions();
    Routine Instruction1();
    void Instruction2();
    void Instruction3();
    void Instruction4();
    Routine Instruction5();
    void Instruction6();
    Routine Instruction7();
    void Instruction8();
    void Instruction9();

    int currentInstructionStage = 0;
};

}  // namespace brix
