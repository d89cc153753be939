#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/batting/fielding/FieldPositionData.h"

namespace brix {

class Payload;
class FielderController;
class WicketKeeperController;

/// Runs the fielding side: sets the field for each ball, sends the nearest fielder after a hit, faster the longer he
/// runs, and leads the celebration of a catch.
class FielderManager : public Component {
public:
    static inline Ref<FielderManager> Instance;

    std::vector<Ref<FielderController>> fieldersController;
    Ref<WicketKeeperController> wicketKeeperController;
    /// By slot.
    std::vector<Ref<GameObject>> fieldingRefPositions;
    Ref<GameObject> pitchCentre;
    Ref<GameObject> ball3;
    Ref<GameObject> ball3Dummy;
    Ref<GameObject> ball2;
    Ref<GameObject> batsman;
    Ref<GameObject> strikerStumps;
    float minimumDistanceBetweenBall3AndFielder = 1;
    /// The field of the current innings.
    FieldMask fieldPositions{};

    const FieldMask& GetFieldPosition() const { return fieldPositions; }
    /// Sets the field of the current innings.
    void Init();
    void ResetFielderPositions();
    /// Clears what belongs to one ball, and sets the field.
    void Reset();
    void ResetNearestFielder() { previousNearestFielder = currentNearestFielder = nullptr; }
    /// A fielder has touched the ball.
    void ResetOnCollision();
    /// Has the chaser dive in vain at a ball that is about to go for four.
    void CheckForDiveAndMiss();
    void DoGameOverCutscene(bool victory);

    void TogglePauseUpdateFieldersLookAt(bool flag) { pauseUpdateFielderLookAt = flag; }
    void ToggleCanLookAtBall3Var(bool flag) { canLookAtBall3 = flag; }
    void ToggleCanStartFielderSimulationVar(bool flag) { canStartFielderSimulation = flag; }
    void ToggleIsAboutToHitFour(bool flag) { IsAboutToHitFourTriggered = flag; }
    void ToggleIsNearestNeighboutFielderRun(bool flag) { isNearestNeighbourFielderRunEnabled = flag; }
    void ToggleThreeIsRunMarkCrossed(bool flag) { isThreeRunMarkCrossed = flag; }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { Init(); }
    void OnEnable() override;
    void OnUpdate() override;

    void Callback_Both_Ready_Delivery();
    void Callback_Ball2_Contact_With_Bat();
    void Callback_Outcome_Update(const Payload& ball);
    void Callback_Celebration();
    void CallOffChase();

    void ResetFidlerPositionInningsChange();
    void UpdateThresholdBasedOnStadiumScale();

    Routine Chase();
    Routine WaitForFielderToGetUp();
    Ref<FielderController> NearestFielder(Vector3 point) const;
    void LookAtBall3(FielderController& fielder) const;
    void FieldingSimulation();
    void PlayFielderAnimation();
    bool IsChaserHeldAtBoundary() const;
    void NearestNeighbourRunLogic();
    void NearestNeighbourFielderRunCheck();

    std::vector<Ref<GameObject>> fieldersTransform;
    Ref<FielderController> previousNearestFielder;
    Ref<FielderController> currentNearestFielder;
    Ref<FielderController> nearestNeighbourFielder;
    RoutineHandle chase;
    float fielderMovementSpeed = 0;
    float boundaryDistanceFromPitchCentre = 0;
    float maxDistanceFielderCanRun = 0;
    bool canStartFielderSimulation = true;
    /// The chase is on.
    bool canLookAtBall3 = false;
    bool isWaitingAtBoundary = false;
    /// The last ball went to the boundary: the chaser stays put until the next hit.
    bool fielderMovementPause = false;
    bool pauseUpdateFielderLookAt = false;
    bool IsAboutToHitFourTriggered = false;
    bool isThreeRunMarkCrossed = false;
    bool outcomeUpdated = false;
    bool isNearestNeighbourFielderRunEnabled = false;
    bool isSecondInningsResetDone = false;
};

}  // namespace brix
