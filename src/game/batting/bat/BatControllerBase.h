#pragma once

#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/math/Vector.h"
#include "game/batting/bat/BatRig.h"
#include "game/batting/bat/BattingStance.h"

namespace brix {

class Payload;

/// Poses the batsman and his bat for the chosen shot, steers both with the shot stick, plays the follow-through after
/// contact and the closing scene at game over. Subclasses say where the stick's direction comes from.
class BatControllerBase : public BatRig {
public:
    static inline Ref<BatControllerBase> Instance;

    Ref<Animator> BatAnimator;
    Ref<Animator> BatsmanAnimator;
    ControllerPtr frontCamAnimator;
    ControllerPtr keeperCamAnimator;

protected:
    /// Looks for the stick again whenever it is missing: it goes with the HUD.
    virtual void CheckForShotJoystickInScene() {}
    virtual void GetReadyForShot();
    virtual void Callback_Shot_Joystick_Down(const Payload& shot);
    virtual void Callback_Shot_Joystick_Up();
    virtual void Callback_Batting_Stance_Change(const Payload& stance);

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

    BattingStance battingStance = BattingStance::None;
};

}  // namespace brix
