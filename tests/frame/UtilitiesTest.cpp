/*
 * Checks the small helpers that the rest of the game leans on: number parsing, clocks, shuffling,
 * pools, singletons, cooldowns and layout insets. Time is under the tests' control, through
 * wallClock for dates and time spent away and through Run for game time, so the expected values
 * are exact. Several tests pin down unusual results that callers may rely on, so a change in one
 * of them is a change in behaviour.
 */
#include <cstdlib>
#include <set>

#include "FrameTest.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/frame/scenes/HalvSingleton.h"
#include "game/frame/scenes/HalvanePrefabLoader.h"
#include "game/frame/scenes/MinimiseTimer.h"
#include "game/frame/scenes/Singleton.h"
#include "game/frame/screens/ButtonCooldown.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/PoolHandler.h"
#include "game/frame/util/RectTransformExtensions.h"
#include "game/frame/util/StringExtensions.h"

namespace brix {
namespace {

using UtilitiesTest = FrameTest;

TEST_F(UtilitiesTest, TextsThatHoldNoNumberGiveZero) {
    // Each type judges the text by itself: 99999999999 is too large for an int and gives 0 there,
    // yet fits the other two. Thousands separators and exponents are accepted for doubles only,
    // where 1,234.5e1 gives 12345.
    const std::tuple<const char*, int, std::int64_t, double> cases[] = {
        {" +42\n", 42, 42, 42},     {"-7", -7, -7, -7}, {"99999999999", 0, 99'999'999'999, 99'999'999'999},
        {"1,234.5e1", 0, 0, 12345}, {"4x", 0, 0, 0},    {"", 0, 0, 0},
        {"+-1", 0, 0, 0},           {"nan", 0, 0, 0},   {"1e999", 0, 0, 0},
    };
    for (const auto& [text, asInt, asLong, asDouble] : cases) {
        EXPECT_EQ(StringExtensions::ToInt(text), asInt) << text;
        EXPECT_EQ(StringExtensions::ToLong(text), asLong) << text;
        EXPECT_EQ(StringExtensions::ToDouble(text), asDouble) << text;
    }
    // The limit counts characters, not bytes: the three that are kept take 1, 2 and 4 bytes in
    // UTF-8.
    EXPECT_EQ(HalvaneUtils::ShortenString("né🏏ab", 3), "né🏏");
}

TEST_F(UtilitiesTest, TimesAreRightPast2038AndOnTheLocalClock) {
    // This is the start of 2100, beyond what a signed 32-bit count of seconds can hold. The half
    // second is dropped.
    wallClock = 4'102'444'800.5;
    EXPECT_EQ(HalvaneUtils::GetEpochTime(), 4'102'444'800);
    EXPECT_EQ(HalvaneUtils::GetTimeAsDateTime("1000000000"), (DateTime{2001, 9, 9, 1, 46, 40}));
    EXPECT_EQ(HalvaneUtils::GetEpochTime({2001, 9, 9, 1, 46, 40}), 1'000'000'000);
    EXPECT_THROW(HalvaneUtils::GetTimeAsDateTime("soon"), std::invalid_argument);

    // POSIX writes the offset with its sign reversed, so -5:30 means five and a half hours ahead
    // of UTC. The 9:00 UTC set below is therefore 14:30 local: 30 minutes before 15:00, and 23.5
    // hours, or 1410 minutes, before the next 14:00.
    setenv("TZ", "IST-5:30", 1);
    tzset();
    wallClock = static_cast<double>(HalvaneUtils::GetEpochTime({2030, 1, 1, 9, 0, 0}));
    EXPECT_EQ(HalvaneUtils::GetMinutesTillHour(15), 30);
    EXPECT_EQ(HalvaneUtils::GetMinutesTillHour(14), 1410);
    wallClock += 30 * 60;
    // It is now exactly 15:00 local time, and the answer is a whole day, not zero.
    EXPECT_EQ(HalvaneUtils::GetMinutesTillHour(15), 1440);
}

TEST_F(UtilitiesTest, ShufflesGiveCyclesAndRandomisingGivesEveryOrder) {
    std::set<std::string> shuffled;
    std::set<std::vector<int>> randomised;
    // With six equally likely orders, 200 rounds make it practically impossible to miss one by
    // chance.
    for (int i = 0; i < 200; ++i) {
        std::string letters = "abc";
        shuffled.insert(HalvaneUtils::ShuffleArray(letters));
        std::vector list{1, 2, 3};
        randomised.insert(HalvaneUtils::RandomizeList(list));
        // Randomising takes the elements out of the list it is given, so a caller must not go on
        // using that list.
        EXPECT_THAT(list, IsEmpty());
    }
    // No letter may stay in its place, which leaves just two of the six orders of three letters.
    EXPECT_THAT(shuffled, ElementsAre("bca", "cab"));
    EXPECT_EQ(randomised.size(), 6U);
}

TEST_F(UtilitiesTest, ADelayedCallbackCountsGameTime) {
    int sum = 0;
    HalvaneUtils::DelayedCallback(1, Unowned([&](int a, int b) { sum = a + b; }), 2, 3);
    // At half speed one game second lasts two real ones: 1.9 seconds give 0.95, too few, and the
    // next 0.2 bring it to 1.05.
    Time::SetScale(0.5F);
    Run(1.9);
    EXPECT_EQ(sum, 0);
    Run(0.2);
    EXPECT_EQ(sum, 5);
}

TEST_F(UtilitiesTest, APoolGrowsOnlyWhenEveryElementIsInUse) {
    auto& pools = Make<PoolHandler>();
    EXPECT_FALSE(pools.SpawnElementFromPool("Pool", "a", true));
    pools.CreatePool("Pool", 1, {"Element", [] {}});
    const auto first = pools.SpawnElementFromPool("Pool", "a", true);
    EXPECT_FALSE(first->IsActiveSelf());
    first->SetActive(true);
    // Asking again with the same arguments gives the same object, even though it has been
    // activated in the meantime.
    EXPECT_EQ(pools.SpawnElementFromPool("Pool", "a", true), first);
    EXPECT_TRUE(pools.SpawnElementFromPool("Pool", "a", false)->IsActiveSelf());
    pools.DeSpawnPool("Pool");
    EXPECT_EQ(pools.SpawnElementFromPool("Pool", "b", true), first);
    // Four successful spawns have left only two elements, because despawning made the first
    // available again.
    EXPECT_EQ(pools.gameObject->ChildCount(), 2);
}

TEST_F(UtilitiesTest, ASingletonIsFoundLateButStaysAbsentOnceDestroyed) {
    // Being local to this test, the type has its own singleton state, which no other test can have
    // touched. That matters because the state outlives the destroyed object.
    struct Manager : Singleton<Manager> {};
    EXPECT_FALSE(Manager::Instance());
    auto& manager = Make<Manager>();
    EXPECT_EQ(Manager::Instance().Get(), &manager);
    manager.gameObject->Destroy();
    Step();
    Make<Manager>();
    EXPECT_FALSE(Manager::Instance());
}

TEST_F(UtilitiesTest, ManagersAreMadeOnceAndReleasedTogether) {
    // Static, because the methods of a local class cannot use the ordinary local variables of the
    // function around it.
    static int made = 0;
    static int released = 0;
    struct Manager : HalvSingleton {
        void OnCreate() override { made += CreateInstance<Manager>(true) ? 1 : 0; }
        void OnObjectDestroyed() override { ++released; }
    };
    const Template prefab{"Manager", [](GameObject& root) { root.Add<Manager>(); }};
    // The same prefab is listed twice, so the second copy has to be turned away by CreateInstance
    // for the count to stay at 1.
    Make<HalvanePrefabLoader>().managerPrefabs = {prefab, prefab};
    Step();
    HalvSingletonHnadler::ReleaseAllSingleTon();
    // This manager has just been released with all the others; releasing it again by name must not
    // count a second time.
    HalvSingletonHnadler::Release("Manager(Clone)");
    Step();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(GameObject::Find("Manager(Clone)"));
}

TEST_F(UtilitiesTest, TimeInTheBackgroundAddsUp) {
    std::vector<double> totals;
    ListenUntilDestroyed(&Make<Tamber::MinimiseTimer>(), EventID::GAME_MAXIMISED,
                         [&](const Payload& total) { totals.push_back(total.Get<double>()); });
    // Losing and regaining focus alone must not count as time away: the totals below hold only the
    // two minimised spells, 10 and then 10 + 5.
    engine->SetFocus(false);
    engine->SetFocus(true);
    for (const double away : {10, 5}) {
        engine->Minimise();
        wallClock += away;
        engine->Restore();
    }
    EXPECT_THAT(totals, ElementsAre(10, 15));
    EXPECT_EQ(TimesRaised(EventID::GAME_MINIMISED), 2);
}

TEST_F(UtilitiesTest, ACooldownEndsWithTimeOrWithItsObject) {
    auto& button = Make<Button>();
    button.gameObject->Add<ButtonCooldown>();
    Step();
    button.onClick();
    Run(0.9);
    EXPECT_FALSE(button.interactable);
    // Deactivating the object ends the cooldown at once, since otherwise the button could stay
    // disabled when it is shown again.
    button.gameObject->SetActive(false);
    EXPECT_TRUE(button.interactable);

    button.gameObject->SetActive(true);
    button.onClick();
    // Still disabled after another 0.9 seconds, so the second click began a full cooldown and did
    // not carry on the interrupted one.
    Run(0.9);
    EXPECT_FALSE(button.interactable);
    Run(0.2);
    EXPECT_TRUE(button.interactable);
}

TEST_F(UtilitiesTest, AnInsetMovesOneEdge) {
    auto& rect = RectTransform::Of(GameObject::Create("Panel"));
    // An uneven pivot shows whether the position is corrected as the size changes. Across, the
    // left edge moves by 10 but the pivot gives back 0.25 * 40 = 10, so x stays 0; upwards, the
    // pivot lies on the top edge and follows it down by 50.
    rect.pivot = {0.25F, 1};
    const Vector2 whole = rect.Size();
    RectTransformExtensions::SetLeft(rect, 10);
    RectTransformExtensions::SetRight(rect, 30);
    RectTransformExtensions::SetTop(rect, 50);
    RectTransformExtensions::SetBottom(rect, 70);
    EXPECT_EQ(rect.Size(), (whole - Vector2{40, 120}));
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, -50}));
}

}  // namespace
}  // namespace brix
