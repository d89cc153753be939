/*
 * Loads the save at start or sets up a first-start inventory, writes the result back, and serves
 * rows of the level tables. During play the live inventory is StoreManager::StoreInventory;
 * SaveData copies it over playerData.StoreInventory before each write, so a change made only to
 * the latter does not last. Coins and level progress are saved locally first and then uploaded,
 * even when the disk write fails, since SaveData catches the exception.
 */
#include "game/backend/progress/PlayerDataManager2.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Waits.h"
#include "engine/core/Diagnostics.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/MySerializer.h"
#include "game/meta/economy/VirtualItem.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/analytics/SessionTracker.h"

namespace brix {
namespace {

constexpr float kRetrySeconds = 2;

/// Whatever the file calls its coin item, the game needs a currency with the usual limits.
void RepairCoins(ItemInventory& inventory) {
    // operator[] adds an empty entry when the coins are missing, which gives a balance of 0; a
    // stored balance of -5 becomes 0 as well. The old item is read before it is replaced.
    auto& item = inventory[StoreManager::COINS_ITEM_ID];
    const int balance = item ? std::clamp(item->GetBalance(), 0, Currency::kDefaultMaxBalance) : 0;
    item = std::make_shared<Currency>(StoreManager::COINS_ITEM_ID, balance, Currency::kDefaultMaxBalance);
}

template <class Row>
const Row& NearestRow(const std::vector<Row>& rows, int index) {
    // In a table of 10 rows, index 12 gives row 9 and -3 gives row 0. For an empty table the index
    // comes out as 0 and at() throws.
    return rows.at(std::max(0, std::min(index, static_cast<int>(rows.size()) - 1)));
}

}  // namespace

void PlayerDataManager2::OnStart() {
    // A player whose first start was cut short, or whose save is damaged, starts no poorer than a new one.
    if (SessionTracker::SessionNumber == 1 || !LoadData()) AddFirstStartData();
    SaveData();
    finishedLoadingSaveData = true;
}

void PlayerDataManager2::AddFirstStartData() {
    StoreManager::StoreInventory.clear();
    StoreManager::InitializeStoreItems();
    StoreManager::Give(StoreManager::COINS_ITEM_ID, HalvaneConfig::DEFAULT_COIN_BALANCE);
    AllAnalyticsManager::RecordSourceCoinsEconomyEvent("at_startup", HalvaneConfig::DEFAULT_COIN_BALANCE);
}

bool PlayerDataManager2::LoadData() {
    const auto wrapper = MySerializer::Load(kFileName);
    if (!wrapper) return false;
    const auto loaded = PlayerData::FromJson(wrapper->playerDataString);
    if (!loaded) {
        // OnStart goes on to save a first-start state under this same name, so the unreadable file
        // is handed over before that.
        MySerializer::SetAside(kFileName);
        return false;
    }
    playerData = *loaded;
    RepairCoins(playerData.StoreInventory);
    StoreManager::StoreInventory = playerData.StoreInventory;
    return true;
}

void PlayerDataManager2::SaveData() {
    playerData.StoreInventory = StoreManager::StoreInventory;
    try {
        MySerializer::Save(kFileName, {playerData.ToJson()});
        retry.Stop();
    } catch (const std::exception&) {
        // A running retry means that the failure has been reported already. Each attempt copies
        // the inventory anew, so the write that succeeds holds the latest state; it also stops the
        // timer.
        if (retry) return;
        Diagnostics::ReportCurrentException("saving the player data");
        retry = CallEvery(kRetrySeconds, kRetrySeconds, {this, &PlayerDataManager2::SaveData});
    }
}

void PlayerDataManager2::OnApplicationQuit() {
    if (retry) SaveData();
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
    // A negative level has passed the check above and gets row 0. An objective outside the row
    // reads as objective 0.
    return row[objectiveIndex >= 0 && objectiveIndex < std::ssize(row) ? objectiveIndex : 0];
}

}  // namespace brix
