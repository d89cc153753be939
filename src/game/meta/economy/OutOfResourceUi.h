#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Button;
class RectTransform;
class Text;

/// Counts down to the next life, offers a video for lives, and closes itself as soon as a match can be played.
class OutOfResourceUi : public Component {
public:
    /// For a Play button that found no life to spend.
    static void Open();

    void WatchVideoForReward();
    void CloseOutOfResource();

    Ref<Button> watchVideoButton;
    Ref<Text> message;
    Ref<RectTransform> holder;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { refresh.Stop(); }

    void updateTimeLeft();
    void CallbackOnVideoAdCompletion();

    RoutineHandle refresh;
};

}  // namespace brix
