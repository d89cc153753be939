/*
 * Scales the win image up and, after a configured delay plus one second, raises the instruction
 * event that replaces the cup with the result.
 */
#include "game/tutorial/bowling/TutorialCupShow.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {

Routine TutorialCupShow::ShowCup() {
    constexpr float kCupScale = 0.8F;
    constexpr float kGrowSeconds = 0.35F;
    GameWinImage->SetActive(true);
    // Not awaited, so the growth runs alongside the delay below.
    Tweens::Scale(*GameWinImage, kCupScale, kGrowSeconds).SetEase(Ease::InSine);
    co_await Seconds(HalvaneConfig::GAMEOVER_UI_SHOW_DELAY + 1);
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_SHOW_INSTRUCTIONS);
}

}  // namespace brix
