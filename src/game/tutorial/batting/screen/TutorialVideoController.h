#pragma once

#include <map>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/VideoPlayer.h"

namespace brix {

class Payload;
class RectTransform;

/// Brings in a small video of the taught shot for each shot stage, and makes it pulse for a player who keeps missing.
class TutorialVideoController : public Component {
public:
    /// The window's place, which the first shot stage gives it.
    static constexpr Vector2 kWindowPosition{51.3F, 9.2F};

    Ref<RectTransform> rawImageObject;
    Ref<VideoPlayer> videoPlayer;
    /// By stage: for the three shot buttons, and for the single stick.
    std::map<int, VideoClip> clip;
    std::map<int, VideoClip> singleJoystick_clip;

private:
    void OnEnable() override;

    void TutorialStageStart_X(const Payload& stage);
    Routine ShowVideoUi(int stage);
    void ToggleVideoUi(bool show);
    void ScaleVideoHolderOnLoop();

    /// The slide in, and the pulse.
    Tween _tweener;
    Tween _videoHolerTweener;
    int currentStage = 0;
};

}  // namespace brix
