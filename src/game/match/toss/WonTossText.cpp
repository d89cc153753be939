/*
 * Each time the caption is enabled, it turns opaque, resets its scale, then grows to full size and
 * rises to its height over the same half second.
 */
#include "game/match/toss/WonTossText.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Text.h"

namespace brix {
namespace {

constexpr float kRiseSeconds = 0.5F;
constexpr float kRiseToY = 350;

}  // namespace

void WonTossText::OnEnable() {
    textInfo->color.a = 1;
    gameObject->SetLocalScale({});
    Tweens::Scale(*gameObject, 1.0F, kRiseSeconds);
    Tweens::LocalMove(*gameObject, Axis::Y, kRiseToY, kRiseSeconds);
}

}  // namespace brix
