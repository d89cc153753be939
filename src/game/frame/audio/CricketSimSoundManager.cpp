/*
 * Turns match events into sounds. OnEnable ties an event straight to a play or stop where the clip
 * is fixed, and to a callback where the payload decides; it also starts the ambience that
 * OnDisable stops. The public methods play or stop single clips on request. Everything goes
 * through Sounds, so the match carries on silently when there is no audio container.
 */
#include "game/frame/audio/CricketSimSoundManager.h"

#include "game/frame/audio/HalvAudioContainer.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/ContactQuality.h"

namespace brix {
namespace {

using enum HalvAudioClip;

// Fractions of the default volume of 1, at which the sounds without a constant here are played.
constexpr float kAmbienceVolume = 0.4F;
constexpr float kRunUpVolume = 0.5F;
constexpr float kFootworkVolume = 0.8F;
constexpr float kSoftCrowdVolume = 0.2F;
constexpr float kCrowdVolume = 0.3F;

}  // namespace

void CricketSimSoundManager::OnEnable() {
    using enum EventID;
    // The inner lambda copies the clip, volume and loop flag, because it runs when the event is
    // raised, long after these parameters are gone.
    const auto playOn = [this](EventID event, HalvAudioClip clip, float volume = 1, bool canLoop = false) {
        Listen(this, event, [=] { Sounds::Play(clip, volume, canLoop); });
    };
    const auto stopOn = [this](EventID event, HalvAudioClip clip) { Listen(this, event, [=] { Sounds::Stop(clip); }); };

    playOn(EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT, AUDIO_CLIP_BOWLER_RUNNERUP, kRunUpVolume);
    // Cuts the run-up sound at the release frame, however much of the clip is left.
    stopOn(EVENT_BOWLER_AT_RELEASE_FRAME, AUDIO_CLIP_BOWLER_RUNNERUP);
    Listen(this, EVENT_BALL2_CONTACT_WITH_BAT, &CricketSimSoundManager::Callback_Ball2_Contact_With_Bat);
    playOn(EVENT_BALL2_CONTACT_WITH_BODY, AUDIO_CLIP_THUMP_SOUND);
    playOn(EVENT_BALL2_CONTACT_WITH_STUMP, AUDIO_CLIP_STUMP);
    playOn(EVENT_BALL2_AT_END_FRAME, AUDIO_CLIP_THUMP_SOUND);
    playOn(EVENT_BALL3_AT_END_FRAME, AUDIO_CLIP_THUMP_SOUND);
    Listen(this, EVENT_OUTCOME_UPDATE, &CricketSimSoundManager::Callback_Outcome_Update);
    // Loops because a hold has no fixed length; the matching joystick-up event below ends it.
    playOn(EVENT_ON_MOVEMENT_JOYSTICK_DOWN, AUDIO_CLIP_LEFT_JOYSTICK, kFootworkVolume, true);
    stopOn(EVENT_ON_MOVEMENT_JOYSTICK_UP, AUDIO_CLIP_LEFT_JOYSTICK);
    Sounds::Play(AUDIO_CLIP_STADIUM_AMBIENCE, kAmbienceVolume, true);
}

void CricketSimSoundManager::OnDisable() {
    // The ambience loops and so has no end of its own; without this it would play on while the
    // component is disabled.
    Sounds::Stop(AUDIO_CLIP_STADIUM_AMBIENCE);
}

void CricketSimSoundManager::Callback_Ball2_Contact_With_Bat(const Payload& contact) {
    const auto quality = contact["ContactQuality"].Get<ContactQuality>();
    Sounds::Play(AUDIO_CLIP_SHOT_SOUND);
    // The shot sound is the same for every contact, and only the crowd varies: Contact_Quality_0
    // gives the softer clip at 0.2, Contact_Quality_1 the same clip at 0.3, and any other value
    // AUDIO_CLIP_CROWD6_REACTION at 0.3.
    switch (quality) {
        case ContactQuality::Contact_Quality_0: return Sounds::Play(AUDIO_CLIP_CROWD2_3REACTION, kSoftCrowdVolume);
        case ContactQuality::Contact_Quality_1: return Sounds::Play(AUDIO_CLIP_CROWD2_3REACTION, kCrowdVolume);
        default: return Sounds::Play(AUDIO_CLIP_CROWD6_REACTION, kCrowdVolume);
    }
}

void CricketSimSoundManager::Callback_Outcome_Update(const Payload& update) {
    const int outcome = update["Outcome"].Get<int>();
    if (outcome == kOutcomeSix) PlayCrowdHappy();
    if (outcome == kOutcomeWicket) PlayCrowdDisappointed();
}

void CricketSimSoundManager::PlayGameOverUiSound() {
    Sounds::Play(AUDIO_CLIP_CROWD_ClAP);
}

void CricketSimSoundManager::PlayGameOverUiVictorySound() {
    Sounds::Play(AUDIO_CLIP_VICTORY);
}

void CricketSimSoundManager::PlayGameOverUiDefeatSound() {
    Sounds::Play(AUDIO_CLIP_DEFEAT);
}

void CricketSimSoundManager::StopGameOverUiVictorySound() {
    Sounds::Stop(AUDIO_CLIP_VICTORY);
}

void CricketSimSoundManager::STopGameOverUiDefeatSound() {
    Sounds::Stop(AUDIO_CLIP_DEFEAT);
}

void CricketSimSoundManager::PlayCrowdDisappointed() {
    Sounds::Play(AUDIO_CLIP_CROWD_OH);
}

void CricketSimSoundManager::PlayCrowdHappy() {
    // Plays at volume 1, while the contact callback plays the same clip at 0.3, so a reaction
    // still running from the contact starts again louder.
    Sounds::Play(AUDIO_CLIP_CROWD6_REACTION);
}

}  // namespace brix
