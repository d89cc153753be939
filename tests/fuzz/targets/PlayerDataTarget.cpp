/*
 * Loads a save file made from the input and checks that the player can go on with it. Run writes
 * the file, starts the data manager on it, spends and earns coins, and then reads the file back to
 * compare it with the data in memory. A file set aside as damaged must keep its original bytes.
 */
#include "engine/device/Files.h"
#include "engine/scene/GameObject.h"
#include "fuzz/FuzzTarget.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/storage/MySerializer.h"
#include "game/meta/economy/VirtualItem.h"
#include "game/services/analytics/SessionTracker.h"
#include "support/EngineTest.h"

namespace brix::fuzz {
namespace {

constexpr auto& kFile = PlayerDataManager2::kFileName;
constexpr auto& kCoins = StoreManager::COINS_ITEM_ID;

/// An input that starts with a brace is the text inside a sound file; any other is the whole file.
class PlayerDataTarget final : public FuzzTarget {
    std::vector<std::string> Seeds() const override {
        PlayerData data{.playerid = "someone"};
        data.levelStats[0].UpdateObjectiveStatus(2);
        data.StoreInventory[kCoins] = std::make_shared<Currency>(kCoins, 120, Currency::kDefaultMaxBalance);
        // Taken before the other items are added, so the first seed holds coins alone and the
        // second holds four kinds of item.
        const std::string plain = data.ToJson();
        data.StoreInventory["drink"] = std::make_shared<Consumable>("drink", kCoins, 5);
        data.StoreInventory["bat"] = std::make_shared<Equipable>("bat", true, kCoins, 5, EquipmentCategory::BATS);
        data.StoreInventory["power"] = std::make_shared<Upgradable>("power", kCoins, 1, 5);

        const Engine engine({.dataFolder = folder.Path()});
        MySerializer::Save(kFile, {plain});
        // The third seed is the raw file as saved, so mutations also reach what wraps the text.
        // The last one files the coins under the wrong item type.
        return {plain, data.ToJson(), Files::Read(path).value(),
                R"({"StoreInventory":{"COIN_CURRENCY":{"$type":"Consumable"}}})"};
    }

    void Run(const std::string& input) override {
        Empty(folder.Path());
        Engine engine({.dataFolder = folder.Path()});
        // Saving through the serializer gives the text a sound wrapping, so its changes reach the
        // JSON reader behind it.
        input.starts_with('{') ? MySerializer::Save(kFile, {input}) : Files::WriteAtomically(path, input);
        const auto before = Files::Read(path);

        SessionTracker::SessionNumber = 2;
        const PlayerData& data = GameObject::Create("Saves").Add<PlayerDataManager2>().playerData;
        engine.Step(0);
        Expect(!Files::Exists(path + ".damaged") || Files::Read(path + ".damaged") == before,
               "the damaged file was changed");
        ExpectCoinsToWork();

        // data refers to the live object, so this compares the file with the state after the coin
        // changes, which must have been saved by now.
        const auto saved = PlayerData::FromJson(MySerializer::Load(kFile).value().playerDataString);
        Expect(saved && saved->ToJson() == data.ToJson(), "what was loaded does not survive a save");
        ExpectNoEngineErrors();
    }

    static void ExpectCoinsToWork() {
        const int coins = StoreManager::GetBalance(kCoins);
        Expect(coins >= 0 && coins <= StoreManager::GetMaxBalance(kCoins), "the coins are out of range");
        // Emptying the balance first makes the expected result exactly 100, whatever the file
        // held.
        StoreManager::Take(kCoins, coins);
        StoreManager::Give(kCoins, 100);
        Expect(StoreManager::GetBalance(kCoins) == 100, "the player cannot earn coins");
        // 100 + INT32_MAX does not fit in a 32-bit integer, so this pushes the balance against its
        // upper limit. The comparison in Run then covers the outcome.
        StoreManager::Give(kCoins, INT32_MAX);
    }

    const TempFolder folder;
    const std::string path = folder.Path() + "/" + kFile;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakePlayerDataTarget() {
    return std::make_unique<PlayerDataTarget>();
}

}  // namespace brix::fuzz
