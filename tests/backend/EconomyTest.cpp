/*
 * Plays through lives, coins and purchases on the career map as a player who skipped signing in.
 * The tests move the wall clock by hand and relaunch on the same data, so what they check
 * afterwards has to come from saved state and from the time that has passed.
 */
#include <climits>

#include "BackendTest.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/economy/StoreManager.h"
#include "game/meta/economy/VirtualItem.h"

namespace brix {
namespace {

constexpr const char* kCoins = StoreManager::COINS_ITEM_ID;

class Economy : public BackendTest {
protected:
    Economy() { LaunchAsNewPlayer(false); }

    static LivesManager& Lives() { return *LivesManager::Instance(); }

    // Marks the welcome reward as collected, lets the manager act on it and then loses the given
    // number of lives. Zero loses none.
    static void CollectWelcomePackAndSpend(int lives) {
        PlayerPrefWrapper::SetPlayerPrefsBool(PlayerPrefKeys::IsRewardCollected, true);
        Lives().UpdateReward();
        for (; lives > 0; --lives) Lives().looseOneLife();
    }

    void Relaunch() {
        Launch(false);
        ASSERT_TRUE(Reaches(kMainMenuScene));
    }
};

TEST_F(Economy, LivesComeBackByTheWallClockAlsoWhileTheGameIsClosed) {
    Wait(2);
    Lives().looseOneLife();
    // Without the welcome pack, a loss leaves the count at 0 and never below it.
    EXPECT_EQ(Lives().getCurrentLives(), 0);

    CollectWelcomePackAndSpend(1);
    const double firstSpent = game->WallClock();
    Wait(10);
    for (int spent = 1; spent < 7; ++spent) Lives().looseOneLife();
    // Seven of the ten lives are now gone. A life takes 600 seconds and the first has waited 10,
    // so 590 seconds remain for it and 6 * 600 for the others, which follow one after another.
    EXPECT_NEAR(Lives().getFullRefillSecondsLeft(), 590 + 6 * 600, 0.1);

    // Together with the 10 seconds above, 2100 seconds have passed since the first loss. That is
    // three and a half lives: 3 + 3 makes 6, and the next is due 4 * 600 seconds after the first
    // loss.
    game->AdvanceWallClock(590 + 1500);
    Relaunch();
    EXPECT_EQ(Lives().getCurrentLives(), 6);
    EXPECT_NEAR(game->WallClock() + Lives().getRefillSecondsLeft(), firstSpent + 4 * 600, 1);

    game->AdvanceWallClock(2 * 86400);
    Wait(1.1);
    EXPECT_EQ(Lives().getCurrentLives(), 10);
    EXPECT_EQ(Lives().getTimeLeftMsg(), "Full");
    // A loss from full starts a fresh 600 seconds, so two seconds later the timer shows 9:58.
    Lives().looseOneLife();
    Wait(2);
    EXPECT_EQ(Lives().getTimeLeftMsg(), "9:58");
}

TEST_F(Economy, UnlimitedLivesEndAndExtraSlotsStay) {
    CollectWelcomePackAndSpend(4);
    Lives().getExtraLifeSlot();
    Lives().getUnlimitedLives(7);
    Relaunch();
    EXPECT_EQ(Lives().getCurrentLivesMsg(), "∞");
    EXPECT_EQ(Lives().getTimeLeftMsg(), "7 days");
    EXPECT_FALSE(Lives().canLooseLife());
    game->AdvanceWallClock(7 * 86400);
    // Ten ordinary lives and the extra slot. The four that were spent have long come back during
    // the seven days.
    EXPECT_EQ(Lives().getCurrentLivesMsg(), "11");
}

TEST(EnergyTimer, ShowsWholeSecondsThenHoursThenDays) {
    // Negative time shows as zero. Just over a whole hour or day counts as the next one, and 599.6
    // seconds round up to 10:00.
    for (const auto& [seconds, text] : std::map<double, std::string>{{-3, "0:00"},
                                                                     {61, "1:01"},
                                                                     {599, "9:59"},
                                                                     {599.6, "10:00"},
                                                                     {3600, "1 hrs"},
                                                                     {3601, "2 hrs"},
                                                                     {86400, "1 days"},
                                                                     {86401, "2 days"}}) {
        EXPECT_EQ(LivesManager::secondsToTimeFormatter(seconds), text);
    }
}

TEST_F(Economy, CoinsStayWithinTheirLimits) {
    StoreManager::Take(kCoins, 150);
    EXPECT_EQ(Coins(), 0);
    StoreManager::Give(kCoins, 10);
    // Added to the 10 coins already there, this would overflow an int; the balance has to stop at
    // the limit instead.
    StoreManager::Give(kCoins, INT_MAX);
    Relaunch();
    EXPECT_EQ(Coins(), 9999999);
}

TEST_F(Economy, PurchasesArePaidForAndEveryKindOfItemIsSaved) {
    StoreManager::Give(kCoins, 2800);
    StoreManager::StoreInventory["drink"] = std::make_shared<Consumable>("drink", kCoins, 200);
    StoreManager::StoreInventory["cap"] =
        std::make_shared<Equipable>("cap", false, kCoins, 300, EquipmentCategory::HELMETS);
    StoreManager::StoreInventory["power"] = std::make_shared<Upgradable>("power", kCoins, 1, 5);
    for (const char* item : {"drink", "cap", "cap", "power"}) EXPECT_TRUE(StoreManager::Buy(item));
    // Refused for lack of coins: 1400 are left, while the next purchase of "power" costs 2500. The
    // second "cap" above succeeds, yet the balance of it stays at 1.
    EXPECT_FALSE(StoreManager::Buy("power"));
    // Launch empties StoreInventory, so the values below cannot come from the objects made here.
    Relaunch();
    EXPECT_EQ(Coins(), 1400);
    EXPECT_EQ(StoreManager::GetBalance("drink"), 1);
    EXPECT_EQ(StoreManager::GetBalance("cap"), 1);
    EXPECT_EQ(StoreManager::GetPurchaseValue("power"), 2500);
}

}  // namespace
}  // namespace brix
