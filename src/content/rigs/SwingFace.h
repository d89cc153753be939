#pragma once

#include <deque>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace brix {

class Animator;

/// The face of the bat that hits, in a match. The swing carries the blade; the face follows the swing's pace. Still, or
/// before the blade has come down to the ball's path, it is closed and plays the ball down in front, back down the
/// pitch. Swept from the backlift through the ball, it opens and sends the ball on along the shot's line, lofted when
/// the sweep is fast. A bat let go of, or whose sweep ended a moment ago, is still.
///
/// The clean cut's launcher is placed where a fully open face sends the cut, square on the off side; the face closes it
/// in the same way.
class SwingFace final : public Component {
public:
    SwingFace(Ref<Animator> swing, Ref<GameObject> bat, Ref<GameObject> cleanCut);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    /// How far the swing's pace opens the face: 0 for a still bat, 1 for a fast sweep through the ball.
    float Opening();
    /// Forgets the sweep under way.
    void Still();
    void TurnBat(float lift);
    void TurnCleanCut(float lift);

    Ref<Animator> swing;
    Ref<GameObject> bat;
    Ref<GameObject> cleanCut;
    Quaternion restingTurn;
    Vector3 openCut;

    /// The sweep's progress over the last moment, while a stroke is under way, for a pace that does not depend on how
    /// often the frames or the touches come.
    struct Sample {
        double time;
        float progress;
    };
    std::deque<Sample> recent;
    /// Where the sweep under way set off.
    float sweptFrom = 0;
};

}  // namespace brix
