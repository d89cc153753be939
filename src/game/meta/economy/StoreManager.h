#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace brix {

class VirtualItem;

using ItemInventory = std::map<std::string, std::shared_ptr<VirtualItem>>;

/// The player's coins, as the one item of an inventory by item id. Giving and taking save the player data at once. An
/// id that is not in the inventory throws.
class StoreManager : public Component {
public:
    static constexpr char COINS_ITEM_ID[] = "COIN_CURRENCY";

    static inline Ref<StoreManager> instance;
    static inline ItemInventory StoreInventory;
    /// Not raised by a give: the screens that give coins count them up themselves.
    static inline Signal<> onStoreGiveCallback;

    /// Adds the coin item, with no coins, unless it is there.
    static void InitializeStoreItems();

    static int GetBalance(const std::string& itemId);
    static int GetMaxBalance(const std::string& itemId);
    /// Empties a currency, without saving.
    static void ResetBalance(const std::string& itemId);
    static void Give(const std::string& itemId, int quantity = 1);
    static void Take(const std::string& itemId, int quantity = 1);
    static bool Buy(const std::string& itemId);
    static std::string GetPurchaseCurrency(const std::string& itemId);
    static int GetPurchaseValue(const std::string& itemId);
    static void invokeStoreGiveCallback() { onStoreGiveCallback(); }

private:
    void OnCreate() override;
    void OnStart() override { InitializeStoreItems(); }
};

}  // namespace brix
