/*
 * Plays the batting tutorial's sounds in answer to bus events. A stage start is stored in
 * currentStage, which the contact handler later reads to choose the crowd's reaction. The
 * footsteps last from the press of the movement stick to its release.
 */
#include "game/tutorial/batting/TutorialSoundManager.h"

#include "game/frame/audio/HalvAudioContainer.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

using enum HalvAudioClip;

constexpr float kAmbienceVolume = 0.4F;
constexpr float kCrowdVolume = 0.3F;

}  // namespace

void TutorialSoundManager::OnEnable() {
    using enum EventID;
    Listen(this, TUTORIAL_STAGE_START, &TutorialSoundManager::TutorialStageStart_X);
    Listen(this, TUTORIAL_BALL2_CONTACT_WITH_BAT, &TutorialSoundManager::TutorialBall2ContactWithBat);
    Listen(this, EVENT_ON_MOVEMENT_JOYSTICK_DOWN, [] { Sounds::Play(AUDIO_CLIP_LEFT_JOYSTICK, 1, true); });
    Listen(this, EVENT_ON_MOVEMENT_JOYSTICK_UP, [] { Sounds::Stop(AUDIO_CLIP_LEFT_JOYSTICK); });
}

void TutorialSoundManager::OnDisable() {
    // The stage handler starts these two and does not stop them itself, so they are ended when the
    // component is disabled.
    Sounds::Stop(AUDIO_CLIP_STADIUM_AMBIENCE);
    Sounds::Stop(AUDIO_CLIP_VICTORY);
}

void TutorialSoundManager::TutorialStageStart_X(const Payload& stage) {
    using namespace BattingStage;
    currentStage = StageOf(stage);
    // Tied to stage 1, so a tutorial that starts at a later stage runs without the ambience.
    if (currentStage == kWelcome) Sounds::Play(AUDIO_CLIP_STADIUM_AMBIENCE, kAmbienceVolume, true);
    // The clip rewards the task just finished, although it plays as the next stage starts. The
    // first walk therefore has none, while the second walk and the stages with a ball do.
    if (currentStage == kSecondWalk || IsShotStage(currentStage)) Sounds::Play(AUDIO_CLIP_STAGE_COMPLETE);
    if (currentStage == kCongratulation) Sounds::Play(AUDIO_CLIP_VICTORY);
}

void TutorialSoundManager::TutorialBall2ContactWithBat() {
    Sounds::Play(AUDIO_CLIP_SHOT_SOUND);
    const bool isLastShot = currentStage == BattingStage::kLastDrive;
    Sounds::Play(isLastShot ? AUDIO_CLIP_CROWD6_REACTION : AUDIO_CLIP_CROWD2_3REACTION, kCrowdVolume);
}

void TutorialSoundManager::PlayGameOverUiDefeatSound() {
    Sounds::Play(AUDIO_CLIP_DEFEAT);
}

void TutorialSoundManager::STopGameOverUiDefeatSound() {
    Sounds::Stop(AUDIO_CLIP_DEFEAT);
}

}  // namespace brix
