/*
 * Checks where fielders stand, how the nearest one is found and which dive the keeper picks. Field
 * masks are turned into slot lists to compare them, and the tree search is held against a plain
 * measurement of every item at random points.
 */
#include <algorithm>
#include <limits>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/backend/team/FieldPlacement.h"
#include "game/batting/fielding/FieldPositionData.h"
#include "game/batting/fielding/KdTree.h"
#include "game/batting/fielding/WicketKeeperController.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using Field = EngineTest;

// Goes through the slots upwards, so the list is sorted whatever order the fielders were placed
// in.
std::vector<int> SlotsOf(const FieldMask& mask) {
    std::vector<int> slots;
    for (int slot = 0; slot < kFieldSlotCount; ++slot) {
        if (mask[slot]) slots.push_back(slot);
    }
    return slots;
}

// A negative level still gets a field, and levels 19 and 75 share one.
TEST_F(Field, OfALevelComesFromTheTable) {
    const std::pair<int, std::vector<int>> cases[] = {{-3, {3, 6, 7, 11, 16, 17}}, {6, {0, 1, 6, 7, 16, 17}},
                                                      {8, {3, 5, 6, 7, 16, 17}},   {18, {3, 4, 5, 6, 7, 12}},
                                                      {19, {0, 1, 8, 9, 11, 16}},  {75, {0, 1, 8, 9, 11, 16}}};
    for (const auto& [level, slots] : cases)
        EXPECT_EQ(SlotsOf(FieldPositionData::GetFieldPostions(level)), slots) << level;
}

TEST_F(Field, OfAnOpponentNeverHasASlotOffTheGroundOrASeventhFielder) {
    std::vector<FieldPlacement> placements;
    for (const char* slot : {"18", "-1", "4", "4", "junk", "17", "2000000000", "9", "3", "2", "1"})
        placements.push_back({.p = slot});
    // 18, -1 and 2000000000 are off the ground, the second 4 adds nothing, and "junk" counts as
    // slot 0. That makes 0, 2, 3, 4, 9 and 17, six fielders, so the final "1" finds no room.
    EXPECT_EQ(SlotsOf(FieldPositionData::FromPlacements(placements)), (std::vector{0, 2, 3, 4, 9, 17}));
}

TEST_F(Field, SearchAgreesWithMeasuringEveryItem) {
    const auto somewhere = [] {
        return Vector3{Random::Range(-30.0F, 30.0F), Random::Range(0.0F, 9.0F), Random::Range(-30.0F, 30.0F)};
    };
    for (const bool just2D : {false, true}) {
        KdTree<GameObject> tree(just2D);
        for (int item = 0; item < 60; ++item) tree.Add(GameObject::Create(std::to_string(item)));
        // The items move after they were added, so the tree has to be told by UpdatePositions
        // before it is searched.
        for (const auto& item : tree) item->SetPosition(somewhere());
        tree.UpdatePositions();
        tree.RemoveAt(2);
        tree.RemoveAll([](const auto& item) { return item->name.ends_with('7'); });
        // One goes by index and six by name (7, 17, 27, 37, 47, 57): 60 - 1 - 6 = 53. The order is
        // kept, so "3" moves up to index 2.
        ASSERT_EQ(tree.Count(), 53);
        EXPECT_EQ(tree[2]->name, "3");
        for (int search = 0; search < 200; ++search) {
            const Vector3 point = somewhere();
            const auto distance = [&](const auto& item) {
                // In the flat search height must not count, so the item is measured at the point's
                // own height.
                return Distance(just2D ? item->Position().WithY(point.y) : item->Position(), point);
            };
            ASSERT_EQ(tree.FindClosest(point), std::ranges::min(tree.ToList(), {}, distance));
            ASSERT_LT(tree.FindClose(point).size(), 53U);
        }
    }
}

TEST_F(Field, SearchFindsNothingWithoutAFiniteDistance) {
    KdTree<GameObject> tree(false);
    EXPECT_FALSE(tree.FindClosest({}));
    tree.Add(GameObject::Create("Fielder"));
    // 3e38 fits in a float but its square overflows to infinity, and no comparison with NaN holds,
    // so neither point has a nearest item.
    for (const float x : {3e38F, std::numeric_limits<float>::quiet_NaN()}) EXPECT_FALSE(tree.FindClosest({x, 0, 0}));
    EXPECT_EQ(tree.AverageSearchLength(), 0);
}

TEST_F(Field, KeeperDivesToWhereTheBallIs) {
    const std::pair<Vector3, const char*> cases[] = {{{0.696F, 1.08F}, "Dive_0_0"},
                                                     {{0.5F, 2.16F}, "Dive_0_1"},
                                                     {{-1, 0.4F}, "Dive_1_0"},
                                                     {{2, 3}, "Dive_2_2"},
                                                     {{0, 3.5F}, "Dive_0_0"}};
    // In these cases the first number grows with the distance to the side and the second with the
    // height, except that a ball straight above at 3.5 gets Dive_0_0.
    for (const auto& [place, trigger] : cases) EXPECT_EQ(WicketKeeperController::DiveTriggerFor(place), trigger);
}

}  // namespace
}  // namespace brix
