#pragma once

#include "game/frame/util/NamedEnum.h"

namespace brix {

// clang-format off
/// The sounds of the game.
#define BRIX_AUDIO_CLIPS(X) \
    X(AUDIO_CLIP_BUTTON_CLICK) \
    X(AUDIO_CLIP_HOME_SCREEN_MUSIC) \
    X(AUDIO_CLIP_TUTORIAL_MUSIC) \
    X(AUDIO_CLIP_CROWD2_3REACTION) \
    X(AUDIO_CLIP_CROWD6_REACTION) \
    X(AUDIO_CLIP_CROWD_ClAP) \
    X(AUDIO_CLIP_STADIUM_AMBIENCE) \
    X(AUDIO_CLIP_CROWD_OH) \
    X(AUDIO_CLIP_BOWLER_RUNNERUP) \
    X(AUDIO_CLIP_SHOT_SOUND) \
    X(AUDIO_CLIP_THUMP_SOUND) \
    X(AUDIO_CLIP_STUMP) \
    X(AUDIO_CLIP_LEFT_JOYSTICK) \
    X(AUDIO_CLIP_VICTORY) \
    X(AUDIO_CLIP_DEFEAT) \
    X(AUDIO_CLIP_STAGE_COMPLETE)
// clang-format on

BRIX_NAMED_ENUM(HalvAudioClip, BRIX_AUDIO_CLIPS)

}  // namespace brix
