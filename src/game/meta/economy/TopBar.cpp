/*
 * Draws the coin and life counts and slides the life timer in and out. A change of lives arrives
 * through LivesManager::onEnergyChanged with the lives text, which decides whether the timer
 * shows; the numbers themselves are then read from LivesManager. While the timer is out, a
 * repeating call keeps its text current.
 */
#include "game/meta/economy/TopBar.h"

#include <fmt/core.h>

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/dashboard/Feedback.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/economy/StoreManager.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kSlideSeconds = 0.5F;
constexpr char kUnlimitedLives[] = "∞";

}  // namespace

void TopBar::OnEnable() {
    Listen(this, LivesManager::onEnergyChanged, &TopBar::OnEnergyChanged);
    UpdateCoinCount();
    // The signal tells of changes only, so the present state is drawn once by hand.
    if (LivesManager::Instance()) OnEnergyChanged(GetCurrentLivesMsg());
}

void TopBar::EnableBlockerStatus(bool isOn) {
    if (UiBlocker) UiBlocker->SetActive(isOn);
}

void TopBar::UpdateCoinCount() {
    coinCount->text = std::to_string(StoreManager::GetBalance(StoreManager::COINS_ITEM_ID));
}

std::string TopBar::GetCurrentLivesMsg() {
    return LivesManager::Instance()->getCurrentLivesMsg();
}

void TopBar::OnEnergyChanged(const std::string& lives) {
    ToggleEnergyTimerDisplay(lives);
    UpdateEnergyCountAndTimer();
}

void TopBar::UpdateEnergyCountAndTimer() {
    const auto lives = LivesManager::Instance();
    if (!lives) return;
    currentLifeText->text = fmt::format("{}/{}", lives->getCurrentLives(), lives->getMaxNumberOfLives());
    if (IsTimerInUse()) lifeTimerText->text = lives->getTimeLeftMsg();
}

// Does nothing while a subclass reports the timer as not in use. Otherwise the old ticks end first
// in both cases: a hidden timer needs none, and a shown one starts its own. With 10 slots, "10" or
// the unlimited sign hides the timer and "3" shows it.
void TopBar::ToggleEnergyTimerDisplay(const std::string& lives) {
    if (!IsTimerInUse()) return;
    refresh.Stop();
    if (lives == kUnlimitedLives || lives == std::to_string(LMConfig::TOTAL_LIFE_SLOTS)) {
        HideEnergyTimer();
    } else {
        ShowEnergyTimer();
    }
}

void TopBar::ShowEnergyTimer() {
    // The first tick may wait a second, because OnEnergyChanged writes the text itself right after
    // the toggle.
    refresh = CallEvery(kRefreshSeconds, kRefreshSeconds, {this, &TopBar::UpdateEnergyCountAndTimer});
    timerHolder->gameObject->SetActive(true);
    SlideTimer(timerHolderEndPos);
}

void TopBar::HideEnergyTimer() {
    // The timer is switched off only at the end of the slide, or the player would not see it
    // leave.
    SlideTimer(timerHolderStartPos).SetEase(Ease::InQuad).OnComplete({this, [this] {
                                                                          timerHolder->gameObject->SetActive(false);
                                                                      }});
}

Tween TopBar::SlideTimer(Vector2 to) {
    // A slide that is still running has to end first. Two at once would pull y both ways, and a
    // hide that finished after a show would switch the timer off again.
    slide.Kill();
    slide = Tweens::AnchoredMove(*timerHolder, Axis::Y, to.y, kSlideSeconds);
    return slide;
}

void TopBar::ShowSettings() {
    ScreenManager::Instance->ChangeScreen(Screen::Settings, ScreenType::Additive, false);
    AllAnalyticsManager::RecordSettingsClick(CurrentMenuName());
}

void TopBar::OnClickFeedback() {
    OpenCommunityLink();
}

}  // namespace brix
