/*
 * Draws one delivery button as chosen or not, by swapping its base picture and then the arrow that
 * fits the bowler kind.
 */
#include "game/delivery/input/BowlingDeliveryTypeTemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/state/BowlerDataType.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

void BowlingDeliveryTypeTemplate::UpdateTemplate(bool active, int currentDeliveryType) {
    constexpr float kChosenScale = 1.2F;
    // Only in the bowling tutorial does size mark the choice. An unchosen button is set back to 1
    // there, or it would stay at 1.2 once it had been chosen.
    if (GlobalVariables::IsPlayingBowlingTutorial())
        gameObject->SetLocalScale(Vector3::One() * (active ? kChosenScale : 1));
    imageBase->sprite = active ? activeSpriteBase : inActiveSpriteBase;

    const auto kind = static_cast<BowlerDataType>(currentDeliveryType);
    // The base is swapped by now, so a bowler of another kind still shows whether the button is
    // chosen.
    if (kind != BowlerDataType::Fast && kind != BowlerDataType::OffSpin) return;
    const DeliveryTypeImageReference& arrows = kind == BowlerDataType::Fast ? fastImageReferences : spinImageReferences;
    imageArrow->sprite = active ? arrows.activeSpriteArrow : arrows.inActiveSpriteArrow;
}

void BowlingDeliveryTypeTemplate::SetBallTypeText(std::string typeText) {
    ballTypeText->text = std::move(typeText);
}

}  // namespace brix
