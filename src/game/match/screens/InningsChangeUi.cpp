/*
 * Runs the break between innings, with one panel for the side that bowls next and another for the
 * side that bats next. A tap or the expired clock sends a bowler choice through the match handler,
 * and the choice comes back as an event on which the popup acts. That event shows the bowler and
 * starts the delayed close, which resumes the game. One flag, onDeliverySelected, stops the clock
 * and makes later choices and events do nothing.
 */
#include "game/match/screens/InningsChangeUi.h"

#include <fmt/core.h>

#include <utility>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/GameCycleManagerBase.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/hud/OutcomeText.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr char kBowlerKey[] = "BowlerDataType";

// Empty until the score tracker is in the second innings, so the label is blank rather than
// showing a stale target.
std::string TargetLine() {
    if (!ScoreTracker::IsSecondInning()) return {};
    return fmt::format("Target to chase: <color=#FFDA19>{}</color>", ScoreTracker::target);
}

// A choice made by the clock is recorded as no_input, even though the bowler sent is Fast. This
// keeps it apart from a real tap on the fast button.
void RecordChoice(BowlerDataType kind, bool isDefault) {
    const auto record = [](BowlingType type, InningsSelectionType selection) {
        AllAnalyticsManager::UpdateMultiplayerBowlingType(type);
        AllAnalyticsManager::RecordInningsChangePopup(PopupActionType::click, selection);
    };
    if (isDefault) {
        record(BowlingType::no_input, InningsSelectionType::no_input);
    } else if (kind == BowlerDataType::Fast) {
        record(BowlingType::fast, InningsSelectionType::fast);
    } else {
        record(BowlingType::spin, InningsSelectionType::spin);
    }
}

}  // namespace

void InningsChangeUi::OnEnable() {
    onDeliverySelected = false;
    Listen(this, EventID::EVENT_UPDATE_BOWLER_TYPE,
           [this](const Payload& choice) { OnBowlerChosen(choice[kBowlerKey].Get<int>()); });
    AllAnalyticsManager::RecordInningsChangePopup(PopupActionType::trigger, InningsSelectionType::not_required);
}

void InningsChangeUi::OnStart() {
    // The flag still describes the innings just ended, as the roles have not been swapped yet.
    // Whoever was batting therefore bowls next.
    const bool bowlsNext = GlobalVariables::IsLocalPlayerBatting;
    bowlingGroup->SetActive(bowlsNext);
    battingGroup->SetActive(!bowlsNext);
    if (bowlsNext) {
        bowlerTargetText->text = TargetLine();
        ShowSecondsLeft();
        return;
    }
    batterTargetText->text = TargetLine();
    for (std::size_t ball = 0; ball < overHistoryText.size(); ++ball) {
        overHistoryText[ball]->text = OutcomeText(ScoreTracker::runsPerBallInningsHistory.at(ball));
    }
    // The other phone's popup can open seconds earlier, and its player may have chosen already.
    if (const auto kind = MultiplayerMatchHandler::pInstance->ReceivedBowlerType()) OnBowlerChosen(*kind);
}

void InningsChangeUi::OnUpdate() {
    // The clock runs only on the phone that has to choose; the batting side waits for the event.
    if (onDeliverySelected || !bowlingGroup->IsActiveSelf()) return;
    if (autoCloseDelayInSeconds <= 0) {
        Choose(BowlerDataType::Fast, true);
        return;
    }
    // timeDelta holds what is left of the current second. Starting from 10, the label steps down
    // once a second to 0, and the next update then picks Fast by default.
    timeDelta -= Time::Delta();
    if (timeDelta > 0) return;
    timeDelta = 1;
    autoCloseDelayInSeconds -= 1;
    ShowSecondsLeft();
}

void InningsChangeUi::ShowSecondsLeft() {
    timerText->text = fmt::format("<color=#FFDA19>{}</color> sec remaining", static_cast<int>(autoCloseDelayInSeconds));
}

void InningsChangeUi::Choose(BowlerDataType kind, bool isDefault) {
    if (onDeliverySelected) return;
    // The handler raises the choice on this phone too.
    MultiplayerMatchHandler::pInstance->SendBowlingDataType(static_cast<int>(kind));
    RecordChoice(kind, isDefault);
}

// Both the event and the early check in OnStart can lead here, so the exchange lets just the first
// one set the text and start the close. Kind 0 is fast and any other value is shown as spin.
void InningsChangeUi::OnBowlerChosen(int kind) {
    if (std::exchange(onDeliverySelected, true)) return;
    bowlerChoiceText->text = kind == 0 ? "FAST" : "SPIN";
    StartRoutine(DelayedCloseInningsChange());
}

Routine InningsChangeUi::DelayedCloseInningsChange() {
    co_await Seconds(closeDelay);
    Close();
}

void InningsChangeUi::Close() {
    ScreenManager::Instance->CloseScreenOf(*gameObject);
    GameCycleManagerBase::Instance->ResumeGameplay();
    if (GlobalVariables::IsLocalPlayerBatting) {
        AllAnalyticsManager::RecordInningsChangePopup(PopupActionType::click, InningsSelectionType::not_required);
    }
}

}  // namespace brix
