/*
 * Defines the kinds of store item behind one interface, so that StoreManager can handle them by id
 * without knowing most of their differences. The base class supplies harmless answers, such as a
 * balance of 0 and a refused purchase, and each kind overrides what applies to it. PricedItem adds
 * payment between the base and the three kinds that can be bought. Payment itself leads back
 * through StoreManager to the currency item.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/Signal.h"

namespace brix {

enum class VirtualItemType { CURRENCY = 0, CONSUMABLE = 1, EQUIPABLE = 2, UPGRADABLE = 3 };
enum class EquipmentCategory { BATS = 0, HELMETS = 1, GLARES = 2, MERCHANDISE = 3 };

/// Something that the store holds. The game has one item, the coin currency; the other kinds are priced in a currency.
class VirtualItem {
public:
    // One signal shared by all items; it carries neither the item nor the amount, so listeners
    // have to read the balance themselves.
    static inline Signal<> onCurrencyBalanceChanged;

    std::string itemId;
    // Has to match the real class: StoreManager::GetMaxBalance casts to Currency without a check
    // when this says CURRENCY.
    VirtualItemType virtualItemType;

    VirtualItem(std::string id, VirtualItemType type) : itemId(std::move(id)), virtualItemType(type) {}
    virtual ~VirtualItem() = default;

    virtual int GetBalance() const { return 0; }
    virtual bool Buy() { return false; }
    virtual void Give(int quantity);
    virtual void Take(int quantity);
    virtual bool CanAfford() const { return false; }
    virtual std::string GetPurchaseCurrency() const;
    virtual int GetPurchaseValue() const;
    virtual void DeductCurrencyBalance(const std::string& purchaseCurrency, int puchasePrice);

    static void invokeCurrencyBalanceChangedListeners() { onCurrencyBalanceChanged(); }
};

/// A balance between 0 and a maximum.
class Currency : public VirtualItem {
public:
    static constexpr int kDefaultMaxBalance = 9999999;

    // Give and Take keep this within 0 and maxBalance. A start balance from the constructor is
    // stored as it comes.
    int balance;
    int maxBalance;

    explicit Currency(std::string id, int maximum = kDefaultMaxBalance) : Currency(std::move(id), 0, maximum) {}
    Currency(std::string id, int startBalance, int maximum)
        : VirtualItem(std::move(id), VirtualItemType::CURRENCY), balance(startBalance), maxBalance(maximum) {}

    int GetBalance() const override { return balance; }
    void Give(int quantity) override;
    void Take(int quantity) override;
    // Unlike Give and Take, this raises no signal.
    void ResetBalance() { balance = 0; }
};

/// What the kinds that can be bought share: a currency to pay in.
class PricedItem : public VirtualItem {
public:
    // The id of an item in the store's inventory. CanAfford looks it up there, and an unknown id
    // throws.
    std::string purchaseCurrency;

    PricedItem(std::string id, VirtualItemType type, std::string currency)
        : VirtualItem(std::move(id), type), purchaseCurrency(std::move(currency)) {}

    bool CanAfford() const override;
    std::string GetPurchaseCurrency() const override { return purchaseCurrency; }

protected:
    /// Takes the price when the player has it.
    bool Pay();
};

/// Bought one at a time and used up.
class Consumable : public PricedItem {
public:
    int purchasePrice;
    int balance = 0;

    Consumable(std::string id, std::string currency, int price)
        : PricedItem(std::move(id), VirtualItemType::CONSUMABLE, std::move(currency)), purchasePrice(price) {}

    int GetBalance() const override { return balance; }
    bool Buy() override;
    void Give(int quantity) override { balance += quantity; }
    // Taking more than there is leaves 0: 3 minus 5 gives 0, not -2.
    void Take(int quantity) override { balance = balance < quantity ? 0 : balance - quantity; }
    int GetPurchaseValue() const override { return purchasePrice; }
    void SetPurchaseCurrency(std::string currency) { purchaseCurrency = std::move(currency); }
    void SetPurchaseValue(int price) { purchasePrice = price; }
    bool isAvailable() const { return balance > 0; }
};

/// Bought once, then worn or not.
class Equipable : public PricedItem {
public:
    // May be true from the start, for an item that the player owns without paying; Buy then only
    // equips it.
    bool isPurchased;
    bool isEquiped = false;
    int purchasePrice;
    EquipmentCategory equipmentCategory;

    Equipable(std::string id, bool purchased, std::string currency, int price, EquipmentCategory category)
        : PricedItem(std::move(id), VirtualItemType::EQUIPABLE, std::move(currency)),
          isPurchased(purchased),
          purchasePrice(price),
          equipmentCategory(category) {}

    // Ownership expressed as a count, in line with the maximum of 1 that the store reports for
    // this kind.
    int GetBalance() const override { return isPurchased ? 1 : 0; }
    /// Equips the item, paying for it unless it is owned.
    bool Buy() override;
    // The quantity is ignored, as the item is either owned or not. Being given an item does not
    // put it on.
    void Give(int) override { isPurchased = true; }
    void Take(int) override { isPurchased = false; }
    int GetPurchaseValue() const override { return purchasePrice; }
    void equipNow() { isEquiped = true; }
    void unEquipNow() { isEquiped = false; }
};

/// Raised level by level, each dearer than the last.
class Upgradable : public PricedItem {
public:
    // Also the index of the next price, so it must not be negative.
    int currentLevel;
    int maximumLevel;
    // Entry n is the price of going from level n to n + 1: the first upgrade costs 300, the eighth
    // 100000. A maximumLevel above 8 would need more entries.
    std::array<int, 8> UPGRADE_VALUE_LEVEL{300, 1000, 2500, 5000, 10000, 20000, 50000, 100000};

    Upgradable(std::string id, std::string currency, int level, int maximum)
        : PricedItem(std::move(id), VirtualItemType::UPGRADABLE, std::move(currency)),
          currentLevel(level),
          maximumLevel(maximum) {}

    int GetBalance() const override { return currentLevel; }
    bool Buy() override;
    // At level 8 or above there is no entry and at() throws. Buy asks canUpgrade first, but
    // CanAfford does not, so check the level before calling it directly.
    int GetPurchaseValue() const override { return UPGRADE_VALUE_LEVEL.at(currentLevel); }
    bool canUpgrade() const;
};

}  // namespace brix
