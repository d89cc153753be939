/*
 * Turns the configured lists into hash maps shortly after creation and answers look-ups from them.
 * `OnCreate` publishes the instance and starts the loading task, which starts one task for each
 * set of data. `SelectDeliveryClip` depends on both the instance and the finished clip map.
 */
#include "game/delivery/tables/GamePlayDataManager.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/async/Waits.h"
#include "game/delivery/tables/AllDeliveries2.h"

namespace brix {
namespace {

constexpr double kBuildDelay = 0.001;

// Numbers the entries in list order, starting at `first`: with 1, the list {7, 9} gives 7 -> 1 and
// 9 -> 2. A repeated key would make the position ambiguous, so it throws.
template <class Key>
std::unordered_map<Key, int> Positions(const std::vector<Key>& list, int first) {
    std::unordered_map<Key, int> positions;
    for (const Key& key : list) {
        if (!positions.emplace(key, first++).second)
            throw std::invalid_argument(fmt::format("{} is listed twice", key));
    }
    return positions;
}

std::unordered_map<std::string, DeliveryLogicAsset2> ByKey(const std::vector<DeliveryLogicAsset2>& records) {
    std::unordered_map<std::string, DeliveryLogicAsset2> byKey;
    for (const DeliveryLogicAsset2& record : records) {
        // `emplace` leaves an existing entry in place and returns it, so an exact duplicate passes
        // and only a differing record throws.
        const bool agrees = byKey.emplace(record.key, record).first->second == record;
        if (!agrees) throw std::invalid_argument("Two different delivery records have the key " + record.key);
    }
    return byKey;
}

}  // namespace

void GamePlayDataManager::OnCreate() {
    Instance = this;
    LoadGamePlayData();
}

// The two loads are not awaited, so the end of this task does not mean that the maps are ready.
Task GamePlayDataManager::LoadGamePlayData() {
    co_await RealSeconds(kBuildDelay);
    LoadDeliveryData();
    LoadBall2Data();
}

Task GamePlayDataManager::LoadDeliveryData() {
    co_await RealSeconds(kBuildDelay);
    // Cleared before the build, so that if `ByKey` throws, the map stays empty and does not keep
    // old records.
    _deliveryData.deliveryDataDict.clear();
    _deliveryData.deliveryDataDict = ByKey(_deliveryData.allDeliveriesFile);
}

Task GamePlayDataManager::LoadBall2Data() {
    co_await RealSeconds(kBuildDelay);
    _ball2Data.animIndex.clear();
    _ball2Data.bowlerCharacterAnimDictonary.clear();
    _ball2Data.animIndex = Positions(_ball2Data.animList, 0);
    _ball2Data.bowlerCharacterAnimDictonary = Positions(_ball2Data.bowlerCharacterAnimList, 1);
}

const DeliveryLogicAsset2& GamePlayDataManager::GetDeliverylogicAsset(const std::string& key) const {
    return _deliveryData.deliveryDataDict.at(key);
}

int GamePlayDataManager::GetBall2AnimClipIndex(const std::string& key) const {
    return _ball2Data.animIndex.at(key);
}

int GamePlayDataManager::SelectDeliveryClip(const std::string& bouncePointKey) {
    // The selection has to come first, because the clip key on the next line is read from the
    // selected delivery.
    AllDeliveries2::SetRightySelectedDelivery(bouncePointKey);
    return Instance->GetBall2AnimClipIndex(AllDeliveries2::GetDt_Rp_LineLength());
}

}  // namespace brix
