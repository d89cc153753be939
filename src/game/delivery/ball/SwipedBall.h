#pragma once

#include <string>

#include "game/delivery/ball/PlayerBowledBall.h"
#include "game/delivery/tables/AnimHolders.h"

namespace brix {

class Animator;

/// The delivered ball when a person bowls, in a match or in the tutorial. It plays the clip of the chosen delivery from
/// the bowler's release until the bat, the stumps or the keeper takes it.
class SwipedBall : public PlayerBowledBall {
public:
    static constexpr char ANIMATION_KEY[] = "Deliver";

    DelivAnimHolder delivAnimHolderMaster;
    Ref<Animator> ball2Anim;
    Ref<GameObject> ball2;

    /// Loads the clip of a bounce-point key. An unknown key throws and leaves the last clip.
    void HandleDeliveryKeyCalculated(const std::string& bouncePointKey);
    void TriggerBall2Animation();
    void ToggleBall(bool show) override;
    void Reset();

protected:
    void OnEnable() override;

private:
    void OnStart() override { ToggleBall(false); }
};

}  // namespace brix
