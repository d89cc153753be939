/*
 * Turns each published swipe pace into a number, a fill and a colour, but only between the ready
 * event and the bat's contact.
 */
#include "game/batting/input/BatterForceFeedbackUi.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {

void BatterForceFeedbackUi::OnEnable() {
    // Returns before any listener is added, so a disabled bar does no work.
    if (!HalvaneConfig::BATTER_FORCE_FEEDBACK_UI_ENABLE) {
        gameObject->SetActive(false);
        return;
    }
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { canUpdateBar = true; });
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this] { canUpdateBar = false; });
    Listen(this, EventID::EVENT_BATTER_SWIPE_FORCE, &BatterForceFeedbackUi::Callback_Batter_Swipe_Force);
}

// With the default range of 0 to 20, a speed of 5 fills half the bar in the low colour, 9.5 fills
// 0.95 in the high colour, and 10 or more fills it.
void BatterForceFeedbackUi::Callback_Batter_Swipe_Force(const Payload& swipeSpeed) {
    constexpr float kIdleFill = 0.1F;
    constexpr float kStrongFill = 0.9F;
    if (!canUpdateBar) return;
    const float speed = swipeSpeed.Get<float>();
    speedValue->text = std::to_string(math::RoundToInt(speed));
    // The bar is full at the middle of the range.
    fillBar->fillAmount =
        speed <= minSpeed ? kIdleFill : math::Clamp01(2 * math::InverseLerp(minSpeed, maxSpeed, speed));
    fillBar->color = fillBar->fillAmount > kStrongFill ? highForceColor : lowForceColor;
}

}  // namespace brix
