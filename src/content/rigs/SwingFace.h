#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace brix {

class Animator;

/// The face of the bat that hits, in a match. The swing carries the blade; the face follows the swing's pace. Still, or
/// before the blade has come down to the ball's path, it is closed and plays the ball down in front. Swept through the
/// ball, it opens and sends it on along the shot's line, lofted when the sweep is fast. A bat let go of, or whose sweep
/// ended a moment ago, is still.
///
/// The clean cut's launcher keeps its line, square on the off side, and is closed and opened the same way: at its
/// fullest it rises as it was placed.
class SwingFace final : public Component {
public:
    SwingFace(Ref<Animator> swing, Ref<GameObject> bat, Ref<GameObject> cleanCut);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    /// How far the swing's pace opens the face: 0 for a still bat, 1 for a fast sweep through the ball.
    float Opening();
    void TurnBat(float lift);
    void TurnCleanCut(float lift);

    Ref<Animator> swing;
    Ref<GameObject> bat;
    Ref<GameObject> cleanCut;
    Quaternion restingTurn;
    Vector3 openCut;
    /// The sweep's progress a frame ago, while a stroke was under way.
    std::optional<float> lastProgress;
    /// Where the sweep under way set off.
    float sweptFrom = 0;
    float pace = 0;
};

}  // namespace brix
