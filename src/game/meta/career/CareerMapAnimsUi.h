#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brix {

class CanvasGroup;
class RectTransform;

/// Floats a message up from a locked level that was tapped. It sits on the map's scrolling content.
class CareerMapAnimsUi : public Component {
public:
    static inline Ref<CareerMapAnimsUi> Instance;

    /// From that place on the map.
    void PlayLockedAnimation(float x, float y);

    Ref<RectTransform> lockedMsg;
    Ref<CanvasGroup> lockedMsgRt;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;

    Tween rise;
};

}  // namespace brix
