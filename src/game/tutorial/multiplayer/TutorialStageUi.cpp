/*
 * Gives the stages their shared start and two static helpers: Raise sends the next stage's number
 * over the event bus to MultiplayerTutorialUi, and Record passes a progress step on for the
 * server.
 */
#include "game/tutorial/multiplayer/TutorialStageUi.h"

#include "engine/scene/GameObject.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/tutorial/common/TutorialStage.h"

namespace brix {

void TutorialStageUi::OnCreate() {
    if (transparentBg) transparentBg->SetActive(!IsTriggerOnClickStatus());
}

void TutorialStageUi::OnTutorialStart() {
    gameObject->SetActive(true);
}

void TutorialStageUi::Raise(MultiplayerTutorialStage stage) {
    AnnounceStage(EventID::TUTORIAL_MULTTIPLAYER, static_cast<int>(stage));
}

void TutorialStageUi::Record(MvpTutorialStep step) {
    HalvServerDataCache::Insatnce->modeProgressionContainer.UpdateMvpOnboardingDataToServer(step);
}

}  // namespace brix
