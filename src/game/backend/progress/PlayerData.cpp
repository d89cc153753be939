/*
 * Turns the player data into JSON text and back. ToJson and FromJson go through HalvNetSerializer,
 * which finds the to_json and from_json functions below by argument-dependent lookup. Each store
 * item carries its kind under a key of its own, because the inventory holds base-class pointers
 * and reading must know which class to build. Reading fills a default PlayerData, so absent parts
 * keep their start values, while a part of the wrong type throws and makes FromJson return
 * nothing.
 */
#include "game/backend/progress/PlayerData.h"

#include <algorithm>
#include <stdexcept>

#include "game/backend/records/JsonRecord.h"
#include "game/meta/economy/VirtualItem.h"

namespace brix {

// A string that is not in one of these tables reads as the table's first entry, so an unknown
// equipmentCategory becomes BATS.
NLOHMANN_JSON_SERIALIZE_ENUM(VirtualItemType, {{VirtualItemType::CURRENCY, "CURRENCY"},
                                               {VirtualItemType::CONSUMABLE, "CONSUMABLE"},
                                               {VirtualItemType::EQUIPABLE, "EQUIPABLE"},
                                               {VirtualItemType::UPGRADABLE, "UPGRADABLE"}})
NLOHMANN_JSON_SERIALIZE_ENUM(EquipmentCategory, {{EquipmentCategory::BATS, "BATS"},
                                                 {EquipmentCategory::HELMETS, "HELMETS"},
                                                 {EquipmentCategory::GLARES, "GLARES"},
                                                 {EquipmentCategory::MERCHANDISE, "MERCHANDISE"}})
BRIX_JSON_RECORD(Currency, balance, maxBalance)
BRIX_JSON_RECORD(Consumable, purchasePrice, purchaseCurrency, balance)
BRIX_JSON_RECORD(Equipable, isPurchased, isEquiped, purchasePrice, purchaseCurrency, equipmentCategory)
BRIX_JSON_RECORD(Upgradable, currentLevel, maximumLevel, purchaseCurrency, UPGRADE_VALUE_LEVEL)

namespace {

constexpr char kKindKey[] = "$type";
constexpr char kFlagsKey[] = "objectivesCompleted";
// The position is the number of the VirtualItemType: WriteItem indexes with it and ReadItem casts
// it back. "Equipable" stands at 2, so EQUIPABLE has to be 2; reordering one side alone would
// build the wrong class.
constexpr std::array kKindNames{"Currency", "Consumable", "Equipable", "Upgradable"};

template <class Kind>
std::shared_ptr<VirtualItem> ReadAs(const JsonValue& json, Kind item) {
    from_json(json, item);
    return std::make_shared<Kind>(std::move(item));
}

// A name that is not listed gives position 4, which matches no case, so control reaches the throw
// and the whole text is refused. A missing kind key throws in at().
std::shared_ptr<VirtualItem> ReadItem(const std::string& id, const JsonValue& json) {
    const auto name = std::ranges::find(kKindNames, json.at(kKindKey).get<std::string>());
    switch (static_cast<VirtualItemType>(name - kKindNames.begin())) {
        case VirtualItemType::CURRENCY: return ReadAs(json, Currency(id));
        case VirtualItemType::CONSUMABLE: return ReadAs(json, Consumable(id, "", 0));
        case VirtualItemType::EQUIPABLE: return ReadAs(json, Equipable(id, false, "", 0, EquipmentCategory::BATS));
        case VirtualItemType::UPGRADABLE: return ReadAs(json, Upgradable(id, "", 0, 0));
    }
    throw std::invalid_argument("unknown kind of item");
}

JsonValue WriteItem(const VirtualItem& item) {
    JsonValue json{{kKindKey, kKindNames[static_cast<int>(item.virtualItemType)]}};
    switch (item.virtualItemType) {
        case VirtualItemType::CURRENCY: to_json(json, static_cast<const Currency&>(item)); break;
        case VirtualItemType::CONSUMABLE: to_json(json, static_cast<const Consumable&>(item)); break;
        case VirtualItemType::EQUIPABLE: to_json(json, static_cast<const Equipable&>(item)); break;
        case VirtualItemType::UPGRADABLE: to_json(json, static_cast<const Upgradable&>(item)); break;
    }
    // Reading uses neither of these two keys: it takes the id from the inventory's key and the
    // class from the kind key.
    json["itemId"] = item.itemId;
    json["virtualItemType"] = item.virtualItemType;
    return json;
}

/// Fills a fixed array from a stored list that may be shorter, longer or missing.
template <class T, std::size_t N>
void ReadPadded(const JsonValue& object, const char* key, std::array<T, N>& values) {
    std::vector<T> stored;
    ReadJsonField(object, key, stored);
    // With N at 3, a stored list of 2 sets the first two values and leaves the third as it was; of
    // a stored list of 5, the last two are dropped.
    std::copy_n(stored.begin(), std::min(stored.size(), N), values.begin());
}

}  // namespace

static void to_json(JsonValue& json, const LevelStats& stats) {
    json[kFlagsKey] = stats.objectivesCompleted;
}

static void from_json(const JsonValue& json, LevelStats& stats) {
    if (!json.is_null()) ReadPadded(json, kFlagsKey, stats.objectivesCompleted);
}

static void to_json(JsonValue& json, const PlayerData& data) {
    // `items` refers into `json`, whose ordered object keeps its members in a vector. Adding
    // another key may move them, so the inventory is filled first.
    JsonValue& items = json["StoreInventory"] = JsonValue::object();
    for (const auto& [id, item] : data.StoreInventory) items[id] = WriteItem(*item);
    json["levelStats"] = data.levelStats;
    json["currentBatId"] = data.currentBatId;
    json["playerid"] = data.playerid.empty() ? JsonValue() : JsonValue(data.playerid);
}

static void from_json(const JsonValue& json, PlayerData& data) {
    std::map<std::string, JsonValue> items;
    ReadJsonField(json, "StoreInventory", items);
    for (const auto& [id, item] : items) data.StoreInventory[id] = ReadItem(id, item);
    ReadPadded(json, "levelStats", data.levelStats);
    ReadJsonField(json, "currentBatId", data.currentBatId);
    ReadJsonField(json, "playerid", data.playerid);
}

std::optional<PlayerData> PlayerData::FromJson(const std::string& text) {
    return HalvNetSerializer::GetJsonStruct<PlayerData>(text);
}

std::string PlayerData::ToJson() const {
    return HalvNetSerializer::GetJson(*this);
}

}  // namespace brix
