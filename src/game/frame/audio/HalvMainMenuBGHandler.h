#pragma once

#include "game/frame/audio/HalvAudioContainer.h"

namespace brix {

/// Lets the career map stop the home-screen music when it goes. No scene registers one as the instance, so the music
/// plays on from one menu to the other.
class HalvMainMenuBGHandler : public Component {
public:
    static inline Ref<HalvMainMenuBGHandler> Instance;

    void PauseMusic() { Sounds::StopMusic(HalvAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC); }
};

}  // namespace brix
