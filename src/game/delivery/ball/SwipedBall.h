#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/delivery/tables/AnimHolders.h"

namespace brix {

class Animator;

/// The delivered ball when a person bowls, in a match or in the tutorial. It plays the clip of the chosen delivery from
/// the bowler's release until the bat, the stumps or the keeper takes it.
class SwipedBall : public Component {
public:
    static constexpr char ANIMATION_KEY[] = "Deliver";

    DelivAnimHolder delivAnimHolderMaster;
    Ref<Animator> ball2Anim;
    Ref<GameObject> ball2;

    /// Loads the clip of a bounce-point key. An unknown key throws and leaves the last clip.
    void HandleDeliveryKeyCalculated(const std::string& bouncePointKey);
    void TriggerBall2Animation();
    void ToggleBall(bool show);
    void ToggleIsBall3TriggeredVar(bool flag) { isBall3Trigered = flag; }
    void Reset();

protected:
    void OnEnable() override;
    /// The keeper has taken a ball that the bat did not touch.
    virtual void ReportDotBall();

private:
    void OnStart() override { ToggleBall(false); }

    void Callback_On_Keeper_Catch_Animation();

    bool isBall3Trigered = false;
};

}  // namespace brix
