/*
 * Fades the search caption in, then runs the dots in a loop that has no exit of its own.
 * MatchFound, MatchNotFound and OnDisable end it through the shared handle DelayDots.
 */
#include "game/meta/dashboard/SearchBlinkingUI.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace brix {
namespace {

constexpr float kFadeDelay = 0.8F;
constexpr float kFadeSeconds = 0.5F;
constexpr float kDotSeconds = 0.3F;
constexpr float kGrowSeconds = 0.3F;

}  // namespace

void SearchBlinkingUI::OnEnable() {
    Tweens::Fade(*infoSeassching, 1, kFadeSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kFadeDelay)
        .OnComplete({this, &SearchBlinkingUI::StartDotsAnimation});
}

void SearchBlinkingUI::StartDotsAnimation() {
    // Stopping first keeps a second call from leaving two loops switching the same dots.
    StopDelayDots();
    DelayDots = StartRoutine(RunDots());
}

Routine SearchBlinkingUI::RunDots() {
    while (true) {
        // With three dots a round takes 0.3 + 3 * 0.3 = 1.2 seconds: all hidden for 0.3, then one
        // more dot at each step.
        co_await Seconds(kDotSeconds);
        for (const auto& dot : dots) {
            dot->SetActive(true);
            co_await Seconds(kDotSeconds);
        }
        ShowDots(false);
    }
}

void SearchBlinkingUI::MatchFound() {
    // An opponent can be there before the caption has faded in, and the end of that fade would start the dots.
    Tweens::Kill(*infoSeassching);
    infoSeassching->color.a = 1;
    infoSeassching->text = "Opponent Found";
    Tweens::Scale(*infoSeassching->gameObject, 1.0F, kGrowSeconds).SetEase(Ease::OutBack);
    // The loop has to end before the dots are lit, or its next step could hide them again.
    StopDelayDots();
    ShowDots(true);
}

void SearchBlinkingUI::MatchNotFound() {
    StopDelayDots();
    ShowDots(false);
}

void SearchBlinkingUI::DisableMatchFound() {
    gameObject->SetActive(false);
}

void SearchBlinkingUI::ShowDots(bool shown) {
    for (const auto& dot : dots) dot->SetActive(shown);
}

}  // namespace brix
