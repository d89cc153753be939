/*
 * Keeps two records of a sound: a reference that owns its load handle, and a cached clip once that
 * load has succeeded. A request is answered from the cache or starts a load, whose callback fills
 * the cache before it completes the request. Scene events drive the releases: loading a match or
 * tutorial scene drops the menu group, and unloading one drops the gameplay group and the tutorial
 * music.
 */
#include "game/frame/audio/AudioClipAsset.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/scene/Scenes.h"
#include "game/frame/audio/HalvAudioController.h"
#include "game/frame/scenes/SceneNames.h"

namespace brix {
namespace {

bool IsMatchOrTutorial(const std::string& sceneName) {
    return sceneName == kMultiplayerMatchScene || sceneName == kCricketSimScene || sceneName == kBowlingTutorialScene ||
           sceneName == kOnboardingScene;
}

// A reference without a valid handle does not count as loading, so a clip that was released
// meanwhile cannot hold up a wait.
bool IsLoading(const AudioClipDictionary::value_type& entry) {
    return entry.second.handle.IsValid() && !entry.second.handle.IsDone();
}

}  // namespace

AudioClipAsset::AudioClipAsset() {
    Scenes::Loaded().Add(this, &AudioClipAsset::OnSceneLoaded);
    Scenes::Unloaded().Add(this, &AudioClipAsset::OnSceneUnloaded);
}

void AudioClipAsset::OnSceneLoaded(const std::string& sceneName) {
    if (IsMatchOrTutorial(sceneName)) ReleaseMainMenuDependency();
    if (sceneName == kPersistentScene) LoadCommonDependency();
}

void AudioClipAsset::OnSceneUnloaded(const std::string& sceneName) {
    if (IsMatchOrTutorial(sceneName)) ReleaseGameDependency();
}

void AudioClipAsset::GetAudioClip(HalvAudioClip id, const Completion& completion) {
    if (const auto cached = audioClipListDisctionary.find(id); cached != audioClipListDisctionary.end()) {
        completion(cached->second);
    } else if (auto* reference = FindReference(id)) {
        LoadAudioAsset(id, *reference, completion);
    }
}

// Returns a pointer into the stored groups, so that a load or release changes the handle kept
// there and not one in a copy. An id in no group gives null, and its request ends without a
// completion.
AssetReference<AudioClip>* AudioClipAsset::FindReference(HalvAudioClip id) {
    if (id == HalvAudioClip::AUDIO_CLIP_TUTORIAL_MUSIC) return &tutorialMusic;
    for (AudioClipDictionary* group : {&commonAudioClips, &gamePlayAudioClips, &mainMenuAudioClips}) {
        if (group->contains(id)) return &group->at(id);
    }
    return nullptr;
}

void AudioClipAsset::LoadAudioAsset(HalvAudioClip id, AssetReference<AudioClip>& reference,
                                    const Completion& completion) {
    if (reference.handle.IsValid()) return;
    const auto arrive = [this, id, clip = reference.asset, completion](const AssetHandle& handle) {
        if (!handle.Succeeded()) return;
        audioClipListDisctionary.emplace(id, clip);
        completion(clip);
    };
    reference.LoadAssetAsync().OnDone({this, arrive});
}

Task AudioClipAsset::Preload(AudioClipDictionary* group, Action<> completion) {
    for (auto& [id, reference] : *group) LoadAudioAsset(id, reference, nullptr);
    // Polls the handles instead of counting callbacks, because LoadAudioAsset skips a reference
    // whose load is already running, and that load's callback knows nothing of this task.
    co_await WaitUntil([group] { return std::ranges::none_of(*group, IsLoading); });
    completion();
}

void AudioClipAsset::ReleaseGameDependency() {
    ReleaseGroup(gamePlayAudioClips);
    ReleaseAsset(HalvAudioClip::AUDIO_CLIP_TUTORIAL_MUSIC, tutorialMusic);
}

void AudioClipAsset::ReleaseGroup(AudioClipDictionary& group) {
    for (auto& [id, reference] : group) ReleaseAsset(id, reference);
}

void AudioClipAsset::ReleaseAsset(HalvAudioClip id, AssetReference<AudioClip>& reference) {
    // Leaves the cache even if the handle is not valid; the extracted node keeps the clip's key
    // readable for the stops below.
    const auto cached = audioClipListDisctionary.extract(id);
    if (!reference.handle.IsValid()) return;
    // The clip may be playing as music or as an effect, so both are stopped, and before the asset
    // under them is released.
    if (const auto controller = HalvAudioController::pInstance; controller && cached) {
        controller->StopMusic(cached.mapped().key);
        controller->StopSFX(cached.mapped().key);
    }
    reference.ReleaseAsset();
}

}  // namespace brix
