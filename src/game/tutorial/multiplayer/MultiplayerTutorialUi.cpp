/*
 * Shows tutorial stages in answer to requests on the event bus. TutorialStageStart_X looks the
 * request up in kEntries, hides the outgoing stage and passes the new one to ShowTutorialStage,
 * which resets the coach, raises the blocker and launches StartStage. That routine waits, starts
 * the stage and, if wanted, its coach. A full coach bar comes back through
 * OnStageTutorialTimerComplete, and the stage's completion may send the next request.
 */
#include "game/tutorial/multiplayer/MultiplayerTutorialUi.h"

#include <algorithm>
#include <optional>

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/tutorial/common/TutorialStage.h"
#include "game/tutorial/multiplayer/MultiplayerTutorialCoachPanel.h"
#include "game/tutorial/multiplayer/TutorialStageUi.h"

namespace brix {
namespace {

using enum MultiplayerTutorialStage;

/// What happens when a stage is asked for, before it is shown.
struct StageEntry {
    MultiplayerTutorialStage stage;
    std::optional<MultiplayerTutorialStage> hides;
    const char* analyticsPlacement = nullptr;
    // Seconds before `hides` is switched off. Only Stage4 sets it, so the call that hides Stage10
    // comes 0.3 s after the request for Stage4.
    float hideDelay = 0;
};

constexpr StageEntry kEntries[] = {
    {Stage1, {}, "first_multi_match"},
    {Stage2, {}, "quest_collect"},
    {Stage3, Stage2},
    {Stage10, Stage3},
    {Stage4, Stage10, nullptr, 0.3F},
    {Stage5, Stage4},
    {Stage6, Stage5},
    {Stage7, Stage6, "match_after_quest"},
    {Stage8, Stage7},
    {Stage9, Stage8},
};

}  // namespace

void MultiplayerTutorialUi::OnEnable() {
    Listen(this, EventID::TUTORIAL_MULTTIPLAYER, &MultiplayerTutorialUi::TutorialStageStart_X);
}

void MultiplayerTutorialUi::TutorialStageStart_X(const Payload& request) {
    const auto stage = static_cast<MultiplayerTutorialStage>(StageOf(request));
    const auto entry = std::ranges::find(kEntries, stage, &StageEntry::stage);
    // A number without an entry, such as 11, changes nothing on screen.
    if (entry == std::end(kEntries)) return;

    if (entry->analyticsPlacement) AllAnalyticsManager::RecordMultiplayerBoarding(entry->analyticsPlacement);
    if (entry->hides) {
        // Captures the stage itself, because a delayed hide runs after this method has returned.
        const Action<> hide{this, [outgoing = stages.at(*entry->hides)] { outgoing->gameObject->SetActive(false); }};
        if (entry->hideDelay > 0) {
            CallAfter(entry->hideDelay, hide);
        } else {
            hide();
        }
    }
    // Each stage in kEntries needs its place in the map, as at() throws std::out_of_range for a
    // missing key.
    ShowTutorialStage(*stages.at(stage));
}

void MultiplayerTutorialUi::ShowTutorialStage(TutorialStageUi& stage) {
    tutorialCoachPanel->ResetAllAnimation();
    // Set before the routine is launched, as StartStage reads from it which stage to start.
    currentEnabledTutorialStage = stage;
    blocketPanel->SetActive(true);
    // Only one start may be pending: a request that arrives during another stage's delay replaces
    // it, and the earlier stage does not start.
    pendingStart.Stop();
    pendingStart = StartRoutine(StartStage());
}

Routine MultiplayerTutorialUi::StartStage() {
    TutorialStageUi& stage = *currentEnabledTutorialStage;
    // Within the frame if it can, or the screen would flash bright between two stages.
    Wait delay = stage.GetStartDelay() > 0 ? Seconds(stage.GetStartDelay()) : EndOfFrame();
    co_await delay;
    // Not before: the stage could miss the very tap that it waits for.
    blocketPanel->SetActive(!stage.IsDiableBackgroundBlocker());
    stage.OnTutorialStart();
    if (!stage.CanCoachBeShown()) co_return;
    tutorialCoachPanel->Initialize(stage.GetCoachData());
    tutorialCoachPanel->ShowCoach({this, &MultiplayerTutorialUi::OnStageTutorialTimerComplete});
}

void MultiplayerTutorialUi::OnStageTutorialTimerComplete() {
    TutorialStageUi& stage = *currentEnabledTutorialStage;
    // A stage that is hidden has just been completed by its own delay.
    if (stage.IsTriggerOnClickStatus() || !stage.gameObject->IsActiveSelf()) return;
    // Hidden before it completes, so that the check above stops a second completion of the same
    // stage.
    stage.gameObject->SetActive(false);
    stage.OnTutorialComplete();
}

}  // namespace brix
