#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace brix {

class Payload;
class Image;
class Text;

/// An optional bar that shows the speed of the swipe, and holds it once the ball is hit.
class BatterForceFeedbackUi : public Component {
public:
    Ref<Image> fillBar;
    Ref<Text> speedValue;
    float minSpeed = 0;
    float maxSpeed = 20;
    Color highForceColor{0, 0.72F, 0.37F, 1};
    Color lowForceColor{0.83F, 0.23F, 0.2F, 1};

private:
    void OnEnable() override;
    void Callback_Batter_Swipe_Force(const Payload& swipeSpeed);

    bool canUpdateBar = false;
};

}  // namespace brix
