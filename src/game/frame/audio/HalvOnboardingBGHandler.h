#pragma once

#include "game/frame/audio/HalvAudioContainer.h"

namespace brix {

/// Plays the background music of a tutorial. The music stops when the tutorial's scene is unloaded.
class HalvOnboardingBGHandler : public Component {
private:
    static constexpr float kVolume = 0.6F;

    void OnStart() override { Sounds::PlayMusic(HalvAudioClip::AUDIO_CLIP_TUTORIAL_MUSIC, kVolume); }
    void OnDestroy() override { Sounds::PlayMusic(HalvAudioClip::AUDIO_CLIP_TUTORIAL_MUSIC); }
};

}  // namespace brix
