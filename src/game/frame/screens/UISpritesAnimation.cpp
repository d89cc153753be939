/*
 * Steps through the sprites on a timer and flips the image's horizontal scale partway.
 */
#include "game/frame/screens/UISpritesAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace brix {

void UISpritesAnimation::StartAnimation() {
    Oncomplete = false;
    animObj->sprite = sprites.at(0);
}

void UISpritesAnimation::OnCompleteAnimation() {
    Oncomplete = true;
    animObj->sprite = sprites.at(0);
}

void UISpritesAnimation::OnUpdate() {
    constexpr std::size_t kFirstMirrored = 9;
    if (sprites.empty()) return;
    if (Oncomplete) return OnCompleteAnimation();
    timer += Time::Delta();
    // Each sprite gets an equal share of the pass: ten sprites in one second change every 0.1
    // seconds.
    if (timer < duration / static_cast<float>(sprites.size())) return;

    if (index == 0) animObj->gameObject->SetLocalScale(Vector3::One());
    // Index 9 is the tenth sprite; shorter lists never reach it and stay unmirrored.
    if (index == kFirstMirrored) animObj->gameObject->SetLocalScale(Vector3::One().WithX(-1));
    timer = 0;
    animObj->sprite = sprites.at(index);
    index = (index + 1) % sprites.size();
}

}  // namespace brix
