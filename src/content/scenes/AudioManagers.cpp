/*
 * Puts the sound objects into the scene being built: one holds the pool handler, the other both
 * the audio controller and the container of clips. Sound ids are paired with clip keys in tables
 * for common, match and main menu sounds, and the tutorial music is a single clip of its own. The
 * container is added first and its ClipAsset is then filled in place.
 */
#include "content/scenes/AudioManagers.h"

#include "engine/scene/GameObject.h"
#include "game/frame/audio/HalvAudioContainer.h"
#include "game/frame/audio/HalvAudioController.h"
#include "game/frame/util/PoolHandler.h"

namespace brix {
namespace {

using enum HalvAudioClip;

AssetReference<AudioClip> Clip(const char* key) {
    return {AudioClip{key}};
}

// Assigns whole tables, so anything that a table held before is dropped, not merged. An id that is
// missing here has no clip in these tables.
void FillClips(AudioClipAsset& clips) {
    clips.commonAudioClips = {
        {AUDIO_CLIP_BUTTON_CLICK, Clip("button_click")},
        {AUDIO_CLIP_SHOT_SOUND, Clip("shot")},
        {AUDIO_CLIP_STUMP, Clip("stump")},
        {AUDIO_CLIP_THUMP_SOUND, Clip("thump")},
        {AUDIO_CLIP_STAGE_COMPLETE, Clip("stage_complete")},
    };
    // Whatever loops or lingers belongs here: releasing the group is what silences it when the match goes.
    clips.gamePlayAudioClips = {
        {AUDIO_CLIP_STADIUM_AMBIENCE, Clip("stadium_ambience")},
        {AUDIO_CLIP_LEFT_JOYSTICK, Clip("footwork")},
        {AUDIO_CLIP_BOWLER_RUNNERUP, Clip("bowler_run_up")},
        {AUDIO_CLIP_CROWD2_3REACTION, Clip("crowd_reaction")},
        {AUDIO_CLIP_CROWD6_REACTION, Clip("crowd_cheer")},
        {AUDIO_CLIP_CROWD_ClAP, Clip("crowd_clap")},
        {AUDIO_CLIP_CROWD_OH, Clip("crowd_oh")},
        {AUDIO_CLIP_VICTORY, Clip("victory")},
        {AUDIO_CLIP_DEFEAT, Clip("defeat")},
    };
    clips.mainMenuAudioClips = {{AUDIO_CLIP_HOME_SCREEN_MUSIC, Clip("home_music")}};
    clips.tutorialMusic = Clip("tutorial_music");
}

}  // namespace

void AddAudioManagers() {
    GameObject::Create("PoolHandler").Add<PoolHandler>();
    GameObject& audio = GameObject::Create("Audio");
    audio.Add<HalvAudioController>();
    FillClips(audio.Add<HalvAudioContainer>().ClipAsset);
}

}  // namespace brix
