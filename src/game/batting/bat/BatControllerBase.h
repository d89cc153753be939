#pragma once

#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/math/Vector.h"
#include "game/batting/bat/BatRig.h"
#include "game/batting/bat/BattingStance.h"

namespace brix {

class Payload;
class Joystick;

/// Poses the batsman and his bat for the chosen shot, steers both with the shot stick, plays the follow-through after
/// contact and the closing scene at game over. Subclasses say where the stick's direction comes from.
class BatControllerBase : public BatRig {
public:
    static inline Ref<BatControllerBase> Instance;

    Ref<Animator> BatAnimator;
    Ref<Animator> BatsmanAnimator;
    ControllerPtr frontCamAnimator;
    ControllerPtr keeperCamAnimator;

    /// Zero while there is no stick.
    virtual Vector2 GetJoystickDirection() { return {}; }
    Vector3 GetJoystickHandlePosition() const;
    Vector3 GetJoystickHandleLocalPosition() const;
    std::vector<Ref<GameObject>> GetFollowThroughPoints() { return FollowThroughPointsFor(GetJoystickDirection()); }

    void ToggleCanMoveBatVar(bool flag) { canMoveBat = flag; }
    void ToggleIsBall2ContactWithBatVar(bool flag) { isBall2ContactWithBat = flag; }
    void ToggleIsFollowThroughPlayerVar(bool flag) { isFollowThroughPlayed = flag; }

protected:
    /// Looks for the stick again whenever it is missing: it goes with the HUD.
    virtual void CheckForShotJoystickInScene() {}
    virtual void GetReadyForShot();
    virtual void Callback_Shot_Joystick_Down(const Payload& shot);
    virtual void Callback_Shot_Joystick_Up();
    virtual void Callback_Batting_Stance_Change(const Payload& stance);

    Ref<Joystick> joystick;
    bool canMoveBat = false;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Callback_Both_Ready_Delivery();
    void Callback_Announce_Game_Over(const Payload& result);
    void SetBatAtDefaultPosition();
    void SetBatsmanAtDefaultPosition();
    void PlayFollowThrough(Vector2 stick);
    void SetTriggerOnBoth(std::string_view trigger);
    void SetBlendOnBoth(Vector2 stick);

    Vector3 defaultBatsmanCenterPostion;
    BattingStance battingStance = BattingStance::None;
    bool isBall2ContactWithBat = false;
    bool isFollowThroughPlayed = false;
    bool hasGameEnded = false;
};

}  // namespace brix
