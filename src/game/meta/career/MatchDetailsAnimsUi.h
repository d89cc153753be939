#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class CanvasGroup;
class RectTransform;

/// The price tag of a level, "-1 energy", which floats away when it is paid.
class MatchDetailsAnimsUi : public Component {
public:
    static inline Ref<MatchDetailsAnimsUi> Instance;

    void PlayMinusOneEnergyAnimation();

    Ref<RectTransform> minusOneEnergy_Career;
    Ref<CanvasGroup> minusOneEnergyCG_Career;
    Vector2 minusOneEnergyStartPos{0, 0};
    Vector2 minusOneEnergyEndPos{0, 55};

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
};

}  // namespace brix
