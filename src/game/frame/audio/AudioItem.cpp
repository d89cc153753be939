/*
 * Plays one clip on the AudioSource beside it and counts down the clip's length on each update.
 * Both the countdown and an outside stop end in DeInit, whose event tells HalvAudioController to
 * drop the item from its list.
 */
#include "game/frame/audio/AudioItem.h"

#include "engine/core/Time.h"
#include "engine/device/Audio.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void AudioItem::Initialize(const AudioClip& clip, float inVolume, bool canLoop, SoundType inAudioType, bool isMuted) {
    gameObject->SetActive(true);
    audioType = inAudioType;
    audioSource = gameObject->Get<AudioSource>();
    // A reused item that is still playing announces its end first, so the controller drops the old
    // entry before it lists the item again.
    if (audioSource->IsPlaying()) AnnounceEnd();

    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->loop = canLoop;
    audioSource->SetVolume(inVolume);
    audioSource->SetMuted(isMuted);
    audioSource->Play();
    currentDelta = clip.Length();
    canStartDisableCountDown = !canLoop;
}

void AudioItem::DeInit() {
    AnnounceEnd();
    gameObject->SetActive(false);
}

void AudioItem::Mute(bool canMute) {
    if (IsActiveAndEnabled() && audioSource) audioSource->SetMuted(canMute);
}

void AudioItem::OnUpdate() {
    if (!canStartDisableCountDown) return;
    // The check comes before the subtraction: with 0.25 seconds left and 0.1 per frame, three
    // updates bring it to -0.05 and the fourth ends the sound.
    if (currentDelta <= 0) DeInit();
    currentDelta -= Time::Delta();
}

std::string PayloadJson(const Ref<AudioItem>& item) {
    const Ref<AudioSource> source = item ? item->pAudioSource() : nullptr;
    return source ? Payload(source->clip.key).ToJson() : Payload().ToJson();
}

void AudioItem::AnnounceEnd() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_SOUND_END, Payload::Of(Ref<AudioItem>(this)));
}

}  // namespace brix
