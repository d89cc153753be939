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
class SwingFace final : public Component {
public:
    SwingFace(Ref<Animator> swing, Ref<GameObject> bat);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    /// How far the swing's pace opens the face: 0 for a still bat, 1 for a fast sweep through the ball.
    float Opening();

    Ref<Animator> swing;
    Ref<GameObject> bat;
    Quaternion restingTurn;
    /// The sweep's progress a frame ago, while a stroke was under way.
    std::optional<float> lastProgress;
    float pace = 0;
};

}  // namespace brix
