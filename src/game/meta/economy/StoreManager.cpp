/*
 * Looks up store items by id in one static map and passes balance, price and purchase calls on to
 * them. Give and Take share one path that changes the item and then saves, while Buy leaves the
 * payment to the item and saves once that has succeeded. InitializeStoreItems has to run before
 * the first lookup of the coins.
 */
#include "game/meta/economy/StoreManager.h"

#include "engine/scene/GameObject.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/meta/economy/VirtualItem.h"

namespace brix {
namespace {

constexpr int kMaxConsumables = 999999;
constexpr int kMaxUpgrades = 5;

VirtualItem& Item(const std::string& itemId) {
    return *StoreManager::StoreInventory.at(itemId);
}

// The member pointer still calls virtually, so &VirtualItem::Give reaches Currency::Give for the
// coins. Upgradable items are left as they are, since their level rises through Buy, but the save
// runs for them too.
void Change(const std::string& itemId, void (VirtualItem::*change)(int), int quantity) {
    VirtualItem& item = Item(itemId);
    if (item.virtualItemType != VirtualItemType::UPGRADABLE) (item.*change)(quantity);
    PlayerDataManager2::Instance()->SaveCurencyData();
}

}  // namespace

void StoreManager::OnCreate() {
    // The first manager lives on across scenes; a later one removes itself before it can replace
    // the instance.
    if (instance) return gameObject->Destroy();
    instance = this;
    gameObject->KeepAcrossScenes();
}

void StoreManager::InitializeStoreItems() {
    // An existing entry must stay, or a repeated start would put the balance back to 0.
    StoreInventory.try_emplace(COINS_ITEM_ID, std::make_shared<Currency>(COINS_ITEM_ID));
}

int StoreManager::GetBalance(const std::string& itemId) {
    return Item(itemId).GetBalance();
}

int StoreManager::GetMaxBalance(const std::string& itemId) {
    const VirtualItem& item = Item(itemId);
    switch (item.virtualItemType) {
        case VirtualItemType::CURRENCY: return static_cast<const Currency&>(item).maxBalance;
        case VirtualItemType::CONSUMABLE: return kMaxConsumables;
        case VirtualItemType::EQUIPABLE: return 1;
        default: return kMaxUpgrades;
    }
}

void StoreManager::ResetBalance(const std::string& itemId) {
    // The cast gives null for any other kind of item, which is then left alone.
    if (auto* currency = dynamic_cast<Currency*>(&Item(itemId))) currency->ResetBalance();
}

void StoreManager::Give(const std::string& itemId, int quantity) {
    Change(itemId, &VirtualItem::Give, quantity);
}

void StoreManager::Take(const std::string& itemId, int quantity) {
    Change(itemId, &VirtualItem::Take, quantity);
}

bool StoreManager::Buy(const std::string& itemId) {
    if (!Item(itemId).Buy()) return false;
    // Paying has saved already, but before the item changed.
    PlayerDataManager2::Instance()->SaveData();
    return true;
}

std::string StoreManager::GetPurchaseCurrency(const std::string& itemId) {
    return Item(itemId).GetPurchaseCurrency();
}

int StoreManager::GetPurchaseValue(const std::string& itemId) {
    return Item(itemId).GetPurchaseValue();
}

}  // namespace brix
