#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/async/Routine.h"
#include "game/frame/assets/AssetReference.h"
#include "game/frame/audio/HalvAudioClip.h"

namespace brix {

using AudioClipDictionary = std::map<HalvAudioClip, AssetReference<AudioClip>>;

/// Maps sound ids to clips, loads them on demand, and releases each group when the player leaves the scenes that use
/// it. Releasing a clip also stops it.
class AudioClipAsset : public Object {
public:
    using Completion = Action<const AudioClip&>;

    AudioClipAsset();

    /// Completes at once for a cached clip, else when its load succeeds. A request that finds the load still running,
    /// or failed, is dropped.
    void GetAudioClip(HalvAudioClip id, const Completion& completion);

    void LoadCommonDependency(Action<> completion = {}) { Preload(&commonAudioClips, std::move(completion)); }
    void LoadGameDependency(Action<> completion = {}) { Preload(&gamePlayAudioClips, std::move(completion)); }
    void LoadMainMenuDependency(Action<> completion = {}) { Preload(&mainMenuAudioClips, std::move(completion)); }
    void ReleaseCommonDependency() { ReleaseGroup(commonAudioClips); }
    void ReleaseMainMenuDependency() { ReleaseGroup(mainMenuAudioClips); }
    void ReleaseGameDependency();

    AudioClipDictionary commonAudioClips;
    AudioClipDictionary gamePlayAudioClips;
    AudioClipDictionary mainMenuAudioClips;
    AssetReference<AudioClip> tutorialMusic;

private:
    void OnSceneLoaded(const std::string& sceneName);
    void OnSceneUnloaded(const std::string& sceneName);
    AssetReference<AudioClip>* FindReference(HalvAudioClip id);
    void LoadAudioAsset(HalvAudioClip id, AssetReference<AudioClip>& reference, const Completion& completion);
    Task Preload(AudioClipDictionary* group, Action<> completion);
    void ReleaseGroup(AudioClipDictionary& group);
    void ReleaseAsset(HalvAudioClip id, AssetReference<AudioClip>& reference);

    std::map<HalvAudioClip, AudioClip> audioClipListDisctionary;
};

}  // namespace brix
