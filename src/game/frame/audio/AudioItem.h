#pragma once

#include "game/frame/audio/HalvAudioController.h"

namespace brix {

class AudioSource;

/// A pooled sound player, beside an AudioSource. Unless it loops, it ends itself once its clip's length has passed in
/// game time.
class AudioItem : public Component {
public:
    using SoundType = HalvAudioController::SoundType;

    void Initialize(const AudioClip& clip, float inVolume, bool canLoop, SoundType inAudioType, bool isMuted);
    /// Raises EVENT_SOUND_END and hides the object, which silences it and returns it to its pool.
    void DeInit();
    void Mute(bool canMute);

    SoundType pAudioType() const { return audioType; }
    Ref<AudioSource> pAudioSource() const { return audioSource; }

private:
    void OnUpdate() override;
    void AnnounceEnd();

    SoundType audioType = SoundType::SFX;
    Ref<AudioSource> audioSource;
    bool canStartDisableCountDown = false;
    float currentDelta = 0;  ///< Seconds left.
};

/// In logs, the sound by its clip.
std::string PayloadJson(const Ref<AudioItem>& item);

}  // namespace brix
