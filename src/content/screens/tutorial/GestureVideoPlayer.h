#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/VideoPlayer.h"
#include "game/frame/state/ShotType.h"

namespace brix {

class GestureLoop;
class Image;

/// Plays the help videos by drawing them: on one side a hand sweeps a stick, and on the other a bat follows it through
/// the ball.
class GestureVideoPlayer : public VideoPlayer {
public:
    static constexpr Vector2 kSize{520, 270};

    /// Lays the picture out in `screen`, which should be kSize.
    static GestureVideoPlayer& Add(GameObject& screen);
    static VideoClip ClipOf(int shotStage, bool isSingleJoystick);

    void ReleasePicture() override;

private:
    void OnLateUpdate() override;

    Ref<GestureLoop> gesture;
    Ref<Image> knob;
    Ref<GameObject> bat;
    Ref<Image> ball;
    Ref<Image> spark;
};

}  // namespace brix
