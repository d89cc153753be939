/*
 * Runs one clip at a time and judges its end by the real clock, so IsPlaying answers the same with
 * or without a sound device. Play first stops the old voice, and a change of volume or mute
 * reaches the sounding voice through SetVolume.
 */
#include "engine/device/Audio.h"

#include <limits>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace brix {

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    const float length = clip.Length();  // Throws for a missing file, with or without a sound device.
    endsAt = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + length;
    if (auto* output = Services::Find<AudioOutput>()) voice = output->Play(clip, Loudness(), loop);
}

// The voice is not kept, so neither Stop nor a later volume change reaches this sound.
void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    auto* output = Services::Find<AudioOutput>();
    if (sound.Length() > 0 && output) output->Play(sound, Loudness() * volumeScale, false);
}

void AudioSource::Stop() {
    if (voice != AudioOutput::kNoVoice) Services::Get<AudioOutput>().Stop(voice);
    voice = AudioOutput::kNoVoice;
    endsAt = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < endsAt;
}

void AudioSource::SetVolume(float value) {
    volume = math::Clamp01(value);
    if (voice != AudioOutput::kNoVoice) Services::Get<AudioOutput>().SetVolume(voice, Loudness());
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    SetVolume(volume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace brix
