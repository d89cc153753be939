/*
 * Starts asset, instance and scene requests and reports their outcome through callbacks. Direct
 * requests take a reference or template key, while the by-key methods first translate a name
 * through the locations that `InitAdressableAsset` records. Scene loads are also remembered by
 * name, which is what permits their later release.
 */
#include "game/frame/assets/AdressableAssetLoader.h"

#include "engine/async/Waits.h"
#include "engine/core/Diagnostics.h"
#include "engine/scene/Scenes.h"

namespace brix {
namespace {

using Answer = AdressableAssetLoader::Answer;

// On failure the callback gets an empty handle in place of the failed one, so it has nothing to
// give back.
void AnswerWhenDone(const AssetHandle& request, const Answer& answer) {
    request.OnDone(Unowned([answer](const AssetHandle& handle) {
        answer(handle.Succeeded(), handle.Succeeded() ? handle : AssetHandle());
    }));
}

template <class Picture>
void LoadPicture(AssetReference<Picture>& reference, const Answer& answer) {
    // The new handle replaces the one in the reference, so callers look at `reference.handle`
    // first, as `AddresableTexture` does. A refused key leaves that handle untouched.
    if (reference.RuntimeKeyIsValid()) return AnswerWhenDone(reference.LoadAssetAsync(), answer);
    EngineLog::Info("Loading texture Key not valid key");
    answer(false, {});
}

/// Takes the place that a template was built with as its place in the world, not in its parent.
void PlaceInWorld(const AssetHandle& handle) {
    // A failed request has no instance to move. Otherwise the local values are reused as world
    // values: a template at (0, 1, 0) under an unrotated, unscaled parent at (5, 0, 0) ends at
    // world (0, 1, 0), not (5, 1, 0).
    const auto instance = handle.Instance();
    if (!instance) return;
    instance->SetPosition(instance->LocalPosition());
    instance->SetRotation(instance->LocalRotation());
}

}  // namespace

void AdressableAssetLoader::LoadTexture(AssetReference<Texture>& reference, const Answer& answer) {
    LoadPicture(reference, answer);
}

void AdressableAssetLoader::LoadSprite(AssetReference<Sprite>& reference, const Answer& answer) {
    LoadPicture(reference, answer);
}

// An empty key is answered with failure before this returns, so `answer` must be ready to run
// inside the call.
AssetHandle AdressableAssetLoader::Instantiate(const std::string& templateKey, GameObject* parent,
                                               bool instantiateInWorldSpace, const Answer& answer) {
    if (templateKey.empty()) {
        EngineLog::Info("Instantiate not valid key");
        answer(false, {});
        return {};
    }
    AssetHandle request = Assets::Instantiate(templateKey, parent);
    if (instantiateInWorldSpace) request.OnDone(&PlaceInWorld);
    AnswerWhenDone(request, answer);
    return request;
}

void AdressableAssetLoader::Release(const AssetHandle& handle) {
    if (handle.IsValid()) handle.Release();
}

void AdressableAssetLoader::Release(Ref<GameObject> instance) {
    if (instance) instance->Destroy();
}

Routine AdressableAssetLoader::InitAdressableAsset(Progress progress, Action<> OnDownloadComplete) {
    constexpr float kSecondsAtFullProgress = 2;
    co_await InitLocations(cleaCacheOnGameRestart, assetlables, progress);
    // `IsDownloading` is set only when some label had to be downloaded. The pause then leaves the
    // last progress report standing for two seconds; with nothing downloaded, completion is
    // reported straight away.
    if (IsDownloading && IsDownloadingCompleted) co_await Seconds(kSecondsAtFullProgress);
    OnDownloadComplete();
}

const ResourceLocation* AdressableAssetLoader::GetAssetLocation(const std::string& key) const {
    const auto entry = accetLocation.find(key);
    return entry == accetLocation.end() ? nullptr : &entry->second;
}

std::shared_ptr<SceneOperation> AdressableAssetLoader::LoadSceneAsync(const std::string& sceneName) {
    if (const ResourceLocation* location = GetAssetLocation(sceneName)) {
        // The entry made here is what `ReleaseScene` looks for.
        return sceneDictionAry.emplace(sceneName, Scenes::Load(location->assetKey)).first->second;
    }
    EngineLog::Info("AdressableAssetLoader,LoadScene : Resource Location Not Exist For this Scnename");
    return nullptr;
}

std::shared_ptr<SceneOperation> AdressableAssetLoader::ReleaseScene(const std::string& sceneName) {
    // Erasing first makes a second release of the same name fall through to null. `at` finds its
    // location, because a name enters `sceneDictionAry` only after its location was found.
    if (sceneDictionAry.erase(sceneName) > 0) return Scenes::Unload(accetLocation.at(sceneName).assetKey);
    EngineLog::Info("AdressableAssetLoader,ReleaseScene : Unbale unload scene");
    return nullptr;
}

void AdressableAssetLoader::InstantiateByKey(const std::string& key, GameObject* parent, bool instantiateInWorldSpace,
                                             Action<Ref<GameObject>> answer) {
    const ResourceLocation* location = GetAssetLocation(key);
    if (!location) return answer(nullptr);
    // The success flag can be ignored, since a failure arrives with an empty handle.
    Instantiate(location->assetKey, parent, instantiateInWorldSpace,
                Unowned([answer = std::move(answer)](bool, const AssetHandle& handle) { answer(handle.Instance()); }));
}

// An instance whose key has no recorded location is left alone.
void AdressableAssetLoader::ReleaseInstance(const std::string& key, Ref<GameObject> instance) const {
    if (GetAssetLocation(key)) Release(instance);
}

}  // namespace brix
