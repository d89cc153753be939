/*
 * Reads the match result once, on start, so the result must be set before this object appears.
 */
#include "game/match/screens/CupShow.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/match/cycle/GameOverTracker.h"

namespace brix {
namespace {

constexpr float kCupScale = 0.8F;
constexpr float kGrowSeconds = 0.35F;

void Raise(GameObject& cup) {
    cup.SetActive(true);
    Tweens::Scale(cup, kCupScale, kGrowSeconds).SetEase(Ease::InSine);
}

}  // namespace

void CupShow::OnStart() {
    // A result that is neither WIN nor LOSS raises no cup, but the object still waits out its
    // delay and is destroyed.
    if (GameOverTracker::gameResult == GameResult::WIN) Raise(*GameWinImage);
    if (GameOverTracker::gameResult == GameResult::LOSS) Raise(*GameLossImage);
    CallAfter(HalvaneConfig::GAMEOVER_UI_SHOW_DELAY, {this, [this] { gameObject->Destroy(); }});
}

}  // namespace brix
