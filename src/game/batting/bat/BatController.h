#pragma once

#include "game/batting/bat/BatRig.h"
#include "game/batting/input/TolvoAngleCalculator.h"

namespace brix {

class JoystickObserver;
class Payload;

/// A bat that needs no animator of its own: the stick moves its tip on a sphere, and tweens carry it through the
/// follow-through. A two-player scene could use it in place of `BatControllerMultiplayer`; none does.
class BatController final : public BatRig {
public:
    static inline Ref<BatController> Instance;

    /// The batsman's.
    Ref<Animator> animator;
    /// Turned towards `batEnd`.
    Ref<GameObject> batPivot;
    Ref<GameObject> batEnd;
    Ref<JoystickObserver> joystickObserver;
    /// Seconds to the first and to the second point of a follow-through.
    float duration1 = 0.1F;
    float duration2 = 0.2F;

    Vector2 GetJoystickDirection() override;
    const Joystick* LocalStick() const override;
    static constexpr auto GetRelativeAngle = TolvoAngleCalculator::GetRelativeAngle;
    static constexpr auto GetAngleInOto360 = TolvoAngleCalculator::GetAngleInOto360;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Callback_Shot_Joystick_Down(const Payload& shot);
    void Callback_Shot_Joystick_Up();
    void Callback_Announce_Game_Over(const Payload& result);

    void CheckForShotJoystickInScene();
    void GetReadyForShot();
    void PlacePivot();
    void PointBatAt(Vector3 tip);
    void PlayFollowThrough(Vector2 stick);
    /// Nothing that the last shot set in motion may reach into the next.
    void AbandonPendingMoves();
    void SetDefaultPoses();
    void SetBatsmanAtDefaultPosition();

    RoutineHandle steeringDelay;
};

}  // namespace brix
