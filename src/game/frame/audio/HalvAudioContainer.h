#pragma once

#include "engine/scene/Component.h"
#include "game/frame/audio/AudioClipAsset.h"

namespace brix {

/// Plays and stops the game's sounds by id. A clip plays once at a time of each kind: playing it again restarts it.
class HalvAudioContainer : public Component {
public:
    static inline Ref<HalvAudioContainer> Instance;

    void PlaySFX(HalvAudioClip id, float volume = 1, bool canLoop = false);
    void PlayMusic(HalvAudioClip id, float volume = 1, bool canLoop = true);
    void PlayMusicWithDelay(HalvAudioClip id, float volume = 1, bool canLoop = true);
    void StopSFX(HalvAudioClip id);
    void StopMusic(HalvAudioClip id);
    void GetAudioClip(HalvAudioClip id, AudioClipAsset::Completion completion);

    AudioClipAsset ClipAsset;

private:
    void OnCreate() override { Instance = this; }
};

/// The container's operations for callers that should carry on in silence when there is none.
namespace Sounds {
void Play(HalvAudioClip id, float volume = 1, bool canLoop = false);
void Stop(HalvAudioClip id);
void PlayMusic(HalvAudioClip id, float volume = 1);
void StopMusic(HalvAudioClip id);
}  // namespace Sounds

}  // namespace brix
