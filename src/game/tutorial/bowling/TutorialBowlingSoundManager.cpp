/*
 * Marks the global game state as the bowling tutorial and turns its events into sounds. Run-ups
 * and stump hits are heard through events, while other scripts call the Play methods through
 * Instance. The ambience lasts from OnEnable to OnDisable.
 */
#include "game/tutorial/bowling/TutorialBowlingSoundManager.h"

#include "game/frame/audio/HalvAudioContainer.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {
namespace {

using enum HalvAudioClip;

constexpr float kAmbienceVolume = 0.4F;
constexpr float kRunUpVolume = 0.5F;

}  // namespace

void TutorialBowlingSoundManager::OnCreate() {
    GlobalVariables::SetGameMode(GameMode::SinglePlayer);
    // The result panel reads this index to choose the level whose stars and coins it saves, so it
    // has to be set before that panel is enabled.
    GlobalVariables::CurrentSelectedLevelIndex = GlobalVariables::kBowlingTutorialLevelIndex;
    Instance = this;
}

void TutorialBowlingSoundManager::OnEnable() {
    for (const EventID runUp : {EventID::EVENT_BOTH_READY_DELIVERY, EventID::EVENT_ON_TUTOIAL_BOWLING_INPUT_RECIEVED}) {
        Listen(this, runUp, [] { Sounds::Play(AUDIO_CLIP_BOWLER_RUNNERUP, kRunUpVolume); });
    }
    // Each stump raises its own event, so a ball that touches two plays these sounds twice.
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_STUMP, [this] {
        Sounds::Play(AUDIO_CLIP_STUMP);
        PlayCrowdDisappointed();
    });
    Sounds::Play(AUDIO_CLIP_STADIUM_AMBIENCE, kAmbienceVolume, true);
}

void TutorialBowlingSoundManager::OnDisable() {
    Sounds::Stop(AUDIO_CLIP_STADIUM_AMBIENCE);
}

void TutorialBowlingSoundManager::PlayStageComplete() {
    Sounds::Play(AUDIO_CLIP_STAGE_COMPLETE);
}

void TutorialBowlingSoundManager::PlayCrowdHappy() {
    Sounds::Play(AUDIO_CLIP_CROWD6_REACTION);
}

void TutorialBowlingSoundManager::PlayCrowdDisappointed() {
    Sounds::Play(AUDIO_CLIP_CROWD_OH);
}

void TutorialBowlingSoundManager::PlayGameOverUiSound() {
    Sounds::Play(AUDIO_CLIP_CROWD_ClAP);
}

}  // namespace brix
