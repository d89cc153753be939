#pragma once

#include <array>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class Payload;

/// Marks where the batsman is to walk, ends the stage when he gets there, and brings him back for the first shot.
class TutorialBatsmanMovementGuides : public Component {
public:
    Ref<GameObject> batsmanParent;
    /// The marks of the first and the second walk.
    std::array<Ref<GameObject>, 2> movementAids;
    Ref<GameObject> arrow;
    Vector3 startPos5;

    /// Where on the ground, with x and z as the rectangle's x and y, his carrier ends a walk: the part of its target
    /// that he can walk to.
    static Rect WalkEnd(std::size_t walk);

    void StartStage3() { PrepareForMovement(0); }
    void StartStage4() { PrepareForMovement(1); }
    void StartStage5() { TweenBatsmanToStartPosition(); }

private:
    void OnEnable() override;
    void OnUpdate() override;

    void TutorialStageStart_X(const Payload& announcement);
    void PrepareForMovement(std::size_t walk);
    void DisableAllAids();
    void TweenBatsmanToStartPosition();

    /// The walk whose mark has not been reached yet.
    std::optional<std::size_t> openWalk;
};

}  // namespace brix
