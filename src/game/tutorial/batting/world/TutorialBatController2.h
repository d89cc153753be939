#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/batting/bat/BatFaceSteering.h"
#include "game/frame/state/ShotType.h"

namespace brix {

class Animator;
class Joystick;
class Payload;

/// The tutorial's bat: the shot stick poses batsman and bat directly, with no swipe force and no assistance.
class TutorialBatController2 : public Component {
public:
    Ref<Animator> BatAnimator;
    Ref<Animator> BatsmanAnimator;
    Ref<GameObject> batFace;
    /// The batsman who celebrates at the end; his root has a BatsmanWinDefeatAnimation.
    Template BatsmanPrefab;
    BatFaceSteering steering;

private:
    void OnCreate() override { PutDownBat(); }
    void OnEnable() override;
    void OnUpdate() override;

    void EventOnShotJoystickDown(const Payload& shot);
    void TutorialStageComplete();
    void GetReadyForShot();
    void ResetAnimatorSpeed();
    void TriggerShotAnimation();

    void PutDownBat();
    void SetBatAtDefaultPosition();
    void SetBatsmanAtDefaultPosition();
    void DoTutorialCompleteCutscene();

    Vector2 Stick() const;
    void PlayBatAnimation(Vector2 stick);
    void TriggerBoth(std::string_view trigger);

    Ref<Joystick> joystick;
    bool canMoveBat = false;
    ShotType selectedShotType = ShotType::Drives;
};

}  // namespace brix
