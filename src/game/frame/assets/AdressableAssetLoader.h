#pragma once

#include "engine/assets/Assets.h"
#include "game/frame/assets/AdressableAssetLocationsLoader.h"
#include "game/frame/assets/AssetReference.h"

namespace brix {

struct SceneOperation;

/// The game's way to content that is not built into a scene. Whoever gets a handle with a success owns it, and gives it
/// back through `Release`. A request that cannot start is refused within the call; any other ends on a later frame.
class AdressableAssetLoader : public AdressableAssetLocationsLoader {
public:
    /// Success with the handle, or failure with an empty one.
    using Answer = Action<bool, const AssetHandle&>;

    static inline Ref<AdressableAssetLoader> Instance;

    /// Loads the `T` registered under `key`; read it with `handle.Asset<T>()`.
    template <class T>
    void LoadAssetAsync(const std::string& key, const Answer& answer) {
        Assets::LoadAny(key).OnDone(Unowned([answer](const AssetHandle& handle) {
            const bool success = handle.Succeeded() && handle.Asset<T>();
            answer(success, success ? handle : AssetHandle());
        }));
    }
    /// Answers with the asset, or null.
    template <class T>
    void LoadAsset(const std::string& key, Action<const T*> answer) {
        LoadAssetAsync<T>(key, Unowned([answer](bool, const AssetHandle& handle) { answer(handle.Asset<T>()); }));
    }
    void LoadTexture(AssetReference<Texture>& reference, const Answer& answer);
    void LoadSprite(AssetReference<Sprite>& reference, const Answer& answer);
    /// Returns the running request, which can be released before it ends.
    AssetHandle Instantiate(const std::string& templateKey, GameObject* parent, bool instantiateInWorldSpace,
                            const Answer& answer);

    /// Destroys the instance, if the handle has one. An empty or stale handle is ignored.
    static void Release(const AssetHandle& handle);
    static void Release(Ref<GameObject> instance);

    // These go by the locations that `InitAdressableAsset` has recorded, and refuse any other key.
    Routine InitAdressableAsset(Progress progress, Action<> OnDownloadComplete);
    const ResourceLocation* GetAssetLocation(const std::string& key) const;
    /// Gives the first load that was started under this name, or null.
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& sceneName);
    std::shared_ptr<SceneOperation> ReleaseScene(const std::string& sceneName);
    template <class T>
    void LoadAssetOld(const std::string& key, Action<const T*> answer) {
        const ResourceLocation* location = GetAssetLocation(key);
        location ? LoadAsset<T>(location->assetKey, answer) : answer(nullptr);
    }
    void InstantiateByKey(const std::string& key, GameObject* parent, bool instantiateInWorldSpace,
                          Action<Ref<GameObject>> answer);
    void ReleaseInstance(const std::string& key, Ref<GameObject> instance) const;

    bool IsAdressLocationsLoaded() const { return isAdressLocationsLoaded; }
    void SetIsAdressLocationsLoaded() { isAdressLocationsLoaded = true; }

    bool cleaCacheOnGameRestart = false;
    std::vector<std::string> assetlables{"Scene", "Prefab"};

private:
    void OnCreate() override { Instance = this; }

    std::map<std::string, std::shared_ptr<SceneOperation>> sceneDictionAry;
    bool isAdressLocationsLoaded = false;
};

}  // namespace brix
