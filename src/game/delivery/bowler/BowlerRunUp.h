#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/delivery/tables/AnimHolders.h"
#include "game/frame/state/BowlerDataType.h"

namespace brix {

class Animator;

/// What every bowler does, in a match or in the tutorial: wait at his mark, run up as his kind does, and release.
/// Subclasses say when.
class BowlerRunUp : public Component {
public:
    static constexpr char STATE_RUNUP[] = "0_-1_3";
    /// Where the ball leaves the hand.
    static constexpr Vector3 rp0{0.48F, 2.04F, 13.26F};
    static constexpr Vector3 rpOffsetFastRightie{0, 0, -8.09F};

    Ref<GameObject> bowler;
    Ref<GameObject> bowlerRightHandFinger;
    Ref<Animator> animator;
    /// Fast, off spin, leg spin.
    GenericAnimHolder runupAnims;
    /// Seconds of run-up at full speed, before the rest is stretched by the network's delay.
    float startSlowMotionDelay = 1;

    void StartBowlerRunup();
    /// To the waiting place.
    void RepositionBowler();
    /// To the release point: a run-up clip carries the body there from the waiting place.
    void RepositionBowlerForRunup();
    ClipPtr GetBowlerRunUpClip() const;
    void BowlerAtReleaseFrame();
    static Vector3 GetRpOffset() { return rpOffsetFastRightie; }

protected:
    void OnStart() override;
    /// Follows EVENT_UPDATE_BOWLER_TYPE.
    void OnEnable() override;

    BowlerDataType bowlerType = BowlerDataType::Fast;

private:
    Routine WaitAndSlowBowler(ClipPtr clip);
};

}  // namespace brix
