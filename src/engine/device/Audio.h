#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

/// The sound device, provided through Services. Without one the game plays silently, with the same timing.
class AudioOutput {
public:
    using Voice = int;
    static constexpr Voice kNoVoice = -1;

    virtual ~AudioOutput() = default;
    /// A voice is never reused, so stopping one that has ended is harmless.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

/// Plays one clip at a time, in real time. It stops when its object is hidden.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;

    void Play();
    /// Plays `sound` to its end beside whatever else is playing.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    float Loudness() const { return muted ? 0 : volume; }

    float volume = 1;
    bool muted = false;
    AudioOutput::Voice voice = AudioOutput::kNoVoice;
    double endsAt = 0;
};

}  // namespace brix
