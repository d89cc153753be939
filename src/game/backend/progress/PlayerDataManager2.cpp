#include "game/backend/progress/PlayerDataManager2.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Diagnostics.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/MySerializer.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/analytics/SessionTracker.h"

namespace brix {
namespace {

template <class Row>
const Row& NearestRow(const std::vector<Row>& rows, int index) {
    return rows.at(std::max(0, std::min(index, static_cast<int>(rows.size()) - 1)));
}

}  // namespace

void PlayerDataManager2::OnStart() {
    if (SessionTracker::SessionNumber == 1) {
        AddFirstStartData();
    } else {
        LoadData();
    }
    SaveData();
    finishedLoadingSaveData = true;
}

void PlayerDataManager2::AddFirstStartData() {
    StoreManager::StoreInventory.clear();
    StoreManager::InitializeStoreItems();
    StoreManager::Give(StoreManager::COINS_ITEM_ID, HalvaneConfig::DEFAULT_COIN_BALANCE);
    AllAnalyticsManager::RecordSourceCoinsEconomyEvent("at_startup", HalvaneConfig::DEFAULT_COIN_BALANCE);
}

void PlayerDataManager2::LoadData() {
    const bool hadFile = MySerializer::Exists(kFileName);
    const auto wrapper = MySerializer::Load(kFileName);
    const auto loaded = wrapper ? PlayerData::FromJson(wrapper->playerDataString) : std::nullopt;
    if (wrapper && !loaded) MySerializer::SetAside(kFileName);

    playerData = loaded.value_or(PlayerData{});
    StoreManager::StoreInventory = playerData.StoreInventory;
    StoreManager::InitializeStoreItems();
    // A player whose save was damaged starts again no poorer than a new one.
    if (hadFile && !loaded) StoreManager::Give(StoreManager::COINS_ITEM_ID, HalvaneConfig::DEFAULT_COIN_BALANCE);
}

void PlayerDataManager2::SaveData() {
    playerData.StoreInventory = StoreManager::StoreInventory;
    Guarded("saving the player data", [this] { MySerializer::Save(kFileName, {playerData.ToJson()}); });
}

void PlayerDataManager2::SaveCurencyData() {
    SaveData();
    if (HalvServerDataCache::Insatnce) ModeProgressionContainer::UpdateCurencyToServer();
}

void PlayerDataManager2::SaveLevelProgressionData() {
    SaveData();
    if (HalvServerDataCache::Insatnce) ModeProgressionContainer::UpdateOfflineLevelDataToServer();
}

const LevelDef& PlayerDataManager2::GetLevelData(int levelIndex) const {
    return NearestRow(_levelDataHolder.levelData, levelIndex);
}

LevelCompletionResouceStruct PlayerDataManager2::GetLevelRewardData(int levelIndex) const {
    return NearestRow(_levelRewardDataHolder.rewardData, levelIndex);
}

int PlayerDataManager2::GetLevelObjective(int levelIndex, int objectiveIndex) const {
    const auto& rows = _levelObjectiveDataHolder.objectiveData;
    if (levelIndex >= std::ssize(rows)) {
        throw std::out_of_range("PlayerDataManager2, GetLevelObjective(..), levelIndex, IndexOutOfRange, Index:" +
                                std::to_string(levelIndex));
    }
    const auto& row = NearestRow(rows, levelIndex);
    return row[objectiveIndex >= 0 && objectiveIndex < std::ssize(row) ? objectiveIndex : 0];
}

}  // namespace brix
