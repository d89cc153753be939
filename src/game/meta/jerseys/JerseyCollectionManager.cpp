/*
 * Hands out jersey collections by key, loading each on demand. A successful load stores the
 * collection and its asset handle in state shared by all callers, then runs the callback; later
 * requests are answered from there.
 */
#include "game/meta/jerseys/JerseyCollectionManager.h"

#include <map>

#include "engine/core/EngineState.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/assets/AdressableAssetLoader.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {
namespace {

struct LoadedCollections {
    std::map<std::string, JerseyCollectionPtr> jerseyCollectionDictionary;
    std::map<std::string, AssetHandle> jerseyCollectionDictionaryAsync;
};

}  // namespace

void JerseyCollectionManager::GetJerseyCollectionBySeason(int jerseyId, const Callback& callback) {
    const int currentSeason = HalvServerDataCache::Insatnce->GetSeasonInfo().currentSeasonId;
    // Any season but the current one leads to the old-season collection.
    if (GlobalVariables::GetSeasonFromJerseyId(jerseyId) == currentSeason) return GetJerseyCollection(callback);
    GetJerseyCollectionOldSeason(callback);
}

void JerseyCollectionManager::Get(const std::string& key, const Callback& callback) {
    const auto& held = EngineState<LoadedCollections>().jerseyCollectionDictionary;
    if (held.contains(key)) return callback(*held.at(key));

    AdressableAssetLoader::Instance->LoadAssetAsync<JerseyCollectionPtr>(
        key, Unowned([key, callback](bool success, const AssetHandle& handle) {
            if (!success) return;
            const JerseyCollectionPtr& collection = *handle.Asset<JerseyCollectionPtr>();
            auto& loaded = EngineState<LoadedCollections>();
            // Stored before the callback runs, so a request made inside it finds the collection.
            // If two loads of one key overlap, the first entry stays.
            loaded.jerseyCollectionDictionary.try_emplace(key, collection);
            loaded.jerseyCollectionDictionaryAsync.try_emplace(key, handle);
            callback(*collection);
        }));
}

}  // namespace brix
