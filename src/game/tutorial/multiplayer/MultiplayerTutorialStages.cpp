/*
 * Decides how the stages end and what follows them. A stage ends through a tap handler, through
 * the overlay when the coach's bar is full, or, for a DelayedStage, through its own routine. Raise
 * then asks the overlay for the next stage, and Record reports the progress; the stages that wait
 * for a match do neither and only pass the tap on as an event.
 */
#include "game/tutorial/multiplayer/MultiplayerTutorialStages.h"

#include <fmt/core.h>

#include "engine/async/Waits.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/SeasonClock.h"

namespace brix {

void PlayMatchStage::OnMultiplayerButtonClick() {
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_PLAY_MULIPLAYER_CLICK);
}

void DelayedStage::OnTutorialStart() {
    TutorialStageUi::OnTutorialStart();
    StartRoutine(CompleteAfterDelay());
}

Routine DelayedStage::CompleteAfterDelay() {
    co_await Seconds(delay);
    // The virtual call lets a subclass choose what follows. The object stays visible here; the
    // next stage's request hides it or, in the last stage, the override does.
    OnTutorialComplete();
}

void MultiplayerTutorialStageTwo::OnEnable() {
    Listen(this, EventID::TUTORIAL_QUEST_COLLECT, &MultiplayerTutorialStageTwo::OnQuestCollectClick);
    questCollectSimulateButton->SetActive(HalvaneConfig::ENABLE_MVP_ONBOARDING_SIMULATION);
}

void MultiplayerTutorialStageTwo::OnTutorialStart() {
    TutorialStageUi::OnTutorialStart();
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_QUEST_SHOW, true);
}

void MultiplayerTutorialStageTwo::OnTutorialComplete() {
    // Only puts the quest away. The next stage is asked for in OnQuestCollectClick, so a full
    // coach bar would not move the tutorial on.
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_QUEST_SHOW, false);
}

void MultiplayerTutorialStageTwo::OnQuestCollectClick() {
    OnTutorialComplete();
    Record(MvpTutorialStep::Step4);
    Raise(MultiplayerTutorialStage::Stage3);
}

void MultiplayerTutorialStageTen::OnEnable() {
    // The heading is one above the id: id 0 reads "Welcome to Season 1".
    const int season = HalvServerDataCache::Insatnce->seasonInfo.currentSeasonId + 1;
    seasonHeadingText->text = fmt::format("Welcome to Season {}", season);
    endTimer->StartTimer(SeasonClock::TimeLeftInSeason(), "", "Ends In ");
}

void MultiplayerTutorialStageTen::OnTutorialComplete() {
    ScreenManager::Instance->ChangeScreen(Screen::LeaderBoard, ScreenType::Additive, false);
    Raise(MultiplayerTutorialStage::Stage4);
}

void MultiplayerTutorialStageSix::OnCloseButtonClick() {
    Record(MvpTutorialStep::Step5);
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_CLOSE_CLICK);
    Raise(MultiplayerTutorialStage::Stage7);
    gameObject->SetActive(false);
}

void MultiplayerTutorialStageEight::OnTutorialComplete() {
    Raise(MultiplayerTutorialStage::Stage9);
    Record(MvpTutorialStep::Step7);
}

void MultiplayerTutorialStageNine::OnTutorialComplete() {
    // No Raise here: this stage is the last, so it hides itself before its screen closes.
    gameObject->SetActive(false);
    Record(MvpTutorialStep::Step8);
    ScreenManager::Instance->CloseScreenOf(*gameObject);
}

}  // namespace brix
