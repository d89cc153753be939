/*
 * Holds the rules for changing balances and for buying. A purchase first checks what the item
 * itself demands, then takes the price through StoreManager, and changes the item only after that
 * has succeeded. A refused purchase therefore leaves both the item and the currency untouched.
 */
#include "game/meta/economy/VirtualItem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Diagnostics.h"
#include "game/meta/economy/StoreManager.h"

namespace brix {
namespace {

constexpr int kDefaultPrice = 100;
constexpr char kNotApplicable[] = "NOT APPLICABLE BUT INVESTIGATE IF HAPENING FOR ANYTHING EXCEPT UPGRADABLE";

// The sum comes in as 64 bits, so it cannot overflow before it is limited. With a maximum of
// 9999999, 9999990 plus 20 gives 9999999, and 50 minus 80 gives 0.
int WithinLimits(std::int64_t balance, int maximum) {
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(balance, maximum)));
}

}  // namespace

void VirtualItem::Give(int) {
    EngineLog::Warning(kNotApplicable);
}

void VirtualItem::Take(int) {
    EngineLog::Warning(kNotApplicable);
}

std::string VirtualItem::GetPurchaseCurrency() const {
    return StoreManager::COINS_ITEM_ID;
}

int VirtualItem::GetPurchaseValue() const {
    return kDefaultPrice;
}

void VirtualItem::DeductCurrencyBalance(const std::string& purchaseCurrency, int puchasePrice) {
    // Goes through the store and not straight to the currency, so the payment is saved as well.
    StoreManager::Take(purchaseCurrency, puchasePrice);
    invokeCurrencyBalanceChangedListeners();
}

void Currency::Give(int quantity) {
    balance = WithinLimits(std::int64_t{balance} + quantity, maxBalance);
    invokeCurrencyBalanceChangedListeners();
}

void Currency::Take(int quantity) {
    balance = WithinLimits(std::int64_t{balance} - quantity, maxBalance);
    invokeCurrencyBalanceChangedListeners();
}

bool PricedItem::CanAfford() const {
    return StoreManager::GetBalance(purchaseCurrency) >= GetPurchaseValue();
}

bool PricedItem::Pay() {
    if (!CanAfford()) {
        EngineLog::Warning("Not enough cash!!");
        return false;
    }
    DeductCurrencyBalance(purchaseCurrency, GetPurchaseValue());
    return true;
}

bool Consumable::Buy() {
    if (!Pay()) return false;
    Give(1);
    return true;
}

bool Equipable::Buy() {
    // An owned item skips the payment and is just put on.
    if (!isPurchased && !Pay()) return false;
    isPurchased = true;
    equipNow();
    return true;
}

bool Upgradable::Buy() {
    // Checked before paying, so that no price is taken at the top level. Below it, level 2 costs
    // 2500 and becomes level 3.
    if (!canUpgrade()) {
        EngineLog::Warning("Maximum Upgrade Level reached");
        return false;
    }
    if (!Pay()) return false;
    ++currentLevel;
    return true;
}

bool Upgradable::canUpgrade() const {
    if (currentLevel < maximumLevel) return true;
    EngineLog::Warning("Maximum Value reached");
    return false;
}

}  // namespace brix
