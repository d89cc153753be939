/*
 * Checks that the delivery tables agree with each other. A delivery key leads to a clip index, to
 * a marker where the ball pitches, and to a bounce-point key, from which GamePlayDataManager
 * selects the clip to play. The tests follow that path for sample keys and for the whole set, and
 * compare the markers with the flight computed by DeliveryFlight. The manager is given a few
 * frames before its lookups are used.
 */
#include <cmath>
#include <set>

#include "content/match/DeliveredBall.h"
#include "content/match/DeliveryFlight.h"
#include "engine/core/Diagnostics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/delivery/tables/GamePlayDataManager.h"
#include "game/delivery/tables/SwipeToBpcMapping.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using DeliveryTables = EngineTest;

TEST_F(DeliveryTables, GiveEachKeyItsClipMarkerAndCell) {
    const struct {
        const char* key;
        int clip;
        Vector3 marker;
        const char* bouncePointKey;
    } cases[] = {
        {"0_1_17", 0, {0.95F, 0, -0.6F}, "0_1_0404"},     {"28_1_65", 1367, {-0.15F, 0, 6.9F}, "28_1_1529"},
        {"24_1_25", 1159, {0.55F, 0, 6.9F}, "24_1_0829"}, {"20_1_15", 963, {1.35F, 0, 6.6F}, "20_1_0028"},
        {"28_2_65", -1, {-0.65F, 0, 6.9F}, "28_2_2029"},  {"11_2_23", -1, {0.15F, 0, 3.6F}, "11_2_1218"},
    };
    const auto& clips = DeliveryData::deliveryKeyToAnimIndexDictionary;
    for (const auto& [key, clip, marker, bouncePointKey] : cases) {
        // A clip of -1 in the rows means that the key has a marker and a cell but must be absent
        // from the clip table.
        EXPECT_EQ(clips.contains(key) ? clips.at(key) : -1, clip) << key;
        EXPECT_EQ(DeliveryData::deliveryKeyToBounceIndicatorDict.at(key), marker) << key;
        EXPECT_EQ(SwipeToBpcMapping::GetBpcKeyForDelivery(key), bouncePointKey);
    }
    std::set<std::string> cells;
    for (const auto& [key, cell] : SwipeToBpcMapping::swipeToBpcDictionary) cells.insert(cell);
    EXPECT_EQ(cells.size(), 1392U);
}

TEST_F(DeliveryTables, HoldOnlyOversThatCanBeBowled) {
    std::set<std::string> keys;
    for (const BowlerType* bowler : {&DeliveryData::fast, &DeliveryData::offSpin, &DeliveryData::leggSpin}) {
        for (int difficulty = 0; difficulty <= 5; ++difficulty) {
            // The set merges keys that several overs share, so the 300 below counts different
            // deliveries.
            for (const auto& over : bowler->GetDifficultyList(difficulty)) keys.insert(over.begin(), over.end());
        }
    }
    EXPECT_EQ(keys.size(), 300U);
    for (const std::string& key : keys)
        EXPECT_TRUE(DeliveryData::deliveryKeyToAnimIndexDictionary.contains(key)) << key;
    EXPECT_EQ(DeliveryData::GetDeliveryKeys(5, 2, 3)[0], "21_1_57");
    EXPECT_EQ(DeliveryData::GetDeliveryKeys(1, 0, 9)[0], "4_1_17") << "a list shorter than the level index";
}

TEST_F(DeliveryTables, EveryBallPitchesOnItsMarkerAndPassesTheBatNearItsLine) {
    constexpr float kLines[] = {0.89F, 0.66F, 0.42F, 0.2F, 0, -0.2F};
    for (const DeliveryKey& key : DeliveryKey::All()) {
        if (key.releasePoint != 1) continue;
        const DeliveryFlight flight(key);
        // Turns a depth into a time, for a ball that leaves z = 13.26 and moves down the pitch at
        // kPace.
        const auto passing = [&](float z) { return flight.At((13.26F - z) / DeliveryFlight::kPace); };
        const Vector3 marker = DeliveryData::deliveryKeyToBounceIndicatorDict.at(key.ToString());
        EXPECT_LT(Distance(passing(marker.z), marker), 0.061F) << key.ToString();
        // Sideways the ball may miss its line by 0.9 at length 5 and by 0.35 at the others.
        EXPECT_NEAR(passing(0.5F).x, kLines[key.line - 1], 0.9F - (key.length == 5 ? 0 : 0.55F)) << key.ToString();
    }
}

TEST_F(DeliveryTables, LeadFromAnySwipeToItsOwnClip) {
    {
        const BuildScope building;
        DeliveryClips::AddGamePlayDataManager(GameObject::Create("Scene"));
    }
    EXPECT_THROW(GamePlayDataManager::SelectDeliveryClip("0_1_0404"), std::out_of_range) << "not built yet";
    Step(3);
    const DelivAnimHolder holder = DeliveryClips::ByClipKey();
    // Goes the whole way: delivery key to bounce-point key, to clip index, to the name of the
    // clip, which has to be the delivery key again.
    const auto clipOf = [&](const std::string& key) {
        return holder.clips.at(GamePlayDataManager::SelectDeliveryClip(SwipeToBpcMapping::GetBpcKeyForDelivery(key)))
            ->name;
    };
    for (const DeliveryKey& key : DeliveryKey::All()) ASSERT_EQ(clipOf(key.ToString()), key.ToString());
    // A key that is not in the tables falls back to the delivery with clip index 0.
    EXPECT_EQ(clipOf("not a key"), "0_1_17");
}

TEST_F(DeliveryTables, AcceptARepeatedRecordButNotTwoThatDisagree) {
    auto& manager = GameObject::Create("Data").Add<GamePlayDataManager>();
    manager._deliveryData.allDeliveriesFile = {{"24_1_0829", 2, 7}, {"24_1_0829", 2, 7}};
    Step(3);
    const DeliveryLogicAsset2 record = manager.GetDeliverylogicAsset("24_1_0829");
    EXPECT_EQ(std::tuple(record.GetCpIndex(), record.GetCpIndex2(), record.GetCpNumber()), std::tuple(13, 3, 21));

    // The repeat now has another line for the same key. Reloading reports one error and leaves the
    // whole dictionary empty, so the record read above is gone as well.
    manager._deliveryData.allDeliveriesFile.back().cpLine = 3;
    manager.LoadGamePlayData();
    Step(3);
    EXPECT_EQ(Diagnostics::TakeErrors().size(), 1U);
    EXPECT_TRUE(manager._deliveryData.deliveryDataDict.empty());
    // Too few parts, a part that is not a number, and an empty part.
    for (const char* key : {"24_1", "x_1_0829", "24__0829"})
        EXPECT_THROW(DeliveryLogicAsset2(key, 1, 1), std::invalid_argument) << key;
}

}  // namespace
}  // namespace brix
