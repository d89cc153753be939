/*
 * Places a message at the tapped level, fades it through the shared floating note and raises it
 * with a separate tween.
 */
#include "game/meta/career/CareerMapAnimsUi.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/meta/career/FloatingNote.h"

namespace brix {
namespace {

constexpr float kFadeAt = 1.1F;
constexpr float kRiseHeight = 120;
constexpr float kRiseSeconds = 1.5F;

}  // namespace

void CareerMapAnimsUi::OnEnable() {
    lockedMsg->gameObject->SetActive(false);
}

void CareerMapAnimsUi::PlayLockedAnimation(float x, float y) {
    const Vector2 scrolled = RectTransform::Of(*gameObject).AnchoredPosition();
    lockedMsg->SetAnchoredPosition(Vector2{x, y} + scrolled + HalvaneConfig::MAP_UNLOCKED_TEXT_POS_ADJUSTMENT);
    // A message cut short by a new tap may still be visible, so the fade starts from nothing
    // again.
    lockedMsgRt->alpha = 0;
    PlayFloatingNote(*lockedMsgRt, kFadeAt);
    // The floating note stops only the tweens of its canvas group; without this, an earlier rise
    // would pull against the new one.
    rise.Kill();
    rise = Tweens::AnchoredMove(*lockedMsg, Axis::Y, y + kRiseHeight, kRiseSeconds).SetEase(Ease::OutExpo);
}

}  // namespace brix
