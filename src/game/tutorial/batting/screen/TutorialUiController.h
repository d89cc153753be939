#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;
class Payload;

/// Shows only the stick and the guide that the running stage needs, and nothing while the hit ball flies.
class TutorialUiController : public Component {
public:
    Ref<GameObject> coachPanel;
    Ref<GameObject> leftJoystick;
    Ref<GameObject> rightThreeButtonJoystick;
    Ref<GameObject> rightSingleButtonJoystick;

    /// The shot families around the stick: pull, cut and drive.
    Ref<Image> leftShot;
    Ref<Image> rightShot;
    Ref<Image> straightShot;
    Color fullVisibility{1, 1, 1, 1};
    Color partialVisibility{1, 1, 1, 0.4F};
    Color partialVisibility_2{1, 1, 1, 0.9F};

    /// How to hold the phone, and the two walks.
    Ref<GameObject> guide2;
    Ref<GameObject> guide3;
    Ref<GameObject> guide4;
    Ref<GameObject> guidePull;
    Ref<GameObject> guideCut;
    Ref<GameObject> guideDrive;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { DisableAllUi(); }

    void TutorialStageStart_X(const Payload& stage);
    void DisableAllUi();
    Routine ShowPhoneGuide();
    Routine ShowWalkLayoutSoon();
    void ShowWalkLayout();
    Routine ShowShotLayout(int stage);

    /// A guide makes way for the finger that follows it.
    void ToggleWalkGuide(bool show);
    void ToggleShotGuide(bool show);
    GameObject& GuideOf(int shotStage) const;

    int currentTutorialStage = 0;
};

}  // namespace brix
