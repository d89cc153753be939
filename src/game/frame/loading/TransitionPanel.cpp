/*
 * Animates a panel by tweening its height, after killing whatever tween still runs on its object,
 * so a reversal sets out from the height reached so far. The parent's height is read afresh at
 * each forward play.
 */
#include "game/frame/loading/TransitionPanel.h"

#include "engine/ui/UiTweens.h"

namespace brix {
namespace {

Tween GrowTo(RectTransform& rect, float height, float duration) {
    Tweens::Kill(*rect.gameObject);
    return Tweens::SizeDelta(rect, {rect.sizeDelta.x, height}, duration);
}

}  // namespace

void TransitionPanel::PlayForward() {
    const float fullHeight = RectTransform::Of(*gameObject->Parent()).Size().y;
    GrowTo(GetRect(), fullHeight, duration).SetDelay(forwardDelay).OnComplete(onCovered);
}

void TransitionPanel::PlayBackwards() {
    GrowTo(GetRect(), 0, duration).SetEase(Ease::InQuad).OnComplete(onCleared);
}

void TransitionPanel::Rewind() {
    Tweens::Kill(*gameObject);
    GetRect().sizeDelta.y = 0;
}

}  // namespace brix
