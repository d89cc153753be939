/*
 * Moves fielders' cards by touch and compares two views of the result: the points under the cards
 * on screen, and the points in the player's stored account. Fields are written as six point
 * numbers, the first for card 1. A test opens the screen by restarting the game, so whatever it
 * then shows has survived a restart.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "LeagueJourney.h"
#include "engine/scene/GameObject.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/storage/PlayerPrefWrapper.h"

namespace brix {
namespace {

using ::testing::ElementsAre;

class FieldSetup : public LeagueJourney {
protected:
    void Open() {
        Return();
        Do("tap Field\nwait 0.5");
    }

    static Vector2 Point(int point) { return TeamConfigurationDataContainer::fieldPoints.at(point); }
    // Field points and card positions are local to `Ground/Cards`, while touches are given on the
    // canvas.
    static Vector2 OnCanvas(Vector2 onGround) {
        const Vector3 at = GameObject::Find("Ground/Cards")->TransformPoint(Vector3::From(onGround));
        return {at.x, at.y};
    }
    static Vector2 Card(int number) {
        return GameObject::Find(fmt::format("Cards/Fielder{}", number))->LocalPosition().XY();
    }

    /// Through places on the ground; the finger stays down.
    void Pull(int card, std::initializer_list<Vector2> path) {
        // A frame is stepped after the press and after each move, so the game sees every place on
        // the path and not just the last.
        Game().Down(0, OnCanvas(Card(card)));
        Game().Step();
        for (const Vector2 place : path) {
            Game().Move(0, OnCanvas(place));
            Game().Step();
        }
    }
    void Drag(int card, Vector2 to) {
        Pull(card, {to});
        Do("up 0\nwait 0.5");
    }

    /// The point under each card.
    static std::vector<int> Shown() {
        // A card that lies on no point gives the number of points, one past the last index, so it
        // can't be mistaken for a real place.
        std::vector<int> points;
        for (int card = 1; card <= 6; ++card) {
            const auto& all = TeamConfigurationDataContainer::fieldPoints;
            points.push_back(std::ranges::find_if(all, [&](Vector2 at) { return Distance(at, Card(card)) < 1; }) -
                             all.begin());
        }
        return points;
    }
    std::vector<int> Stored() const {
        std::vector<int> points;
        // The account is kept in a local because the loop walks a list inside it.
        const server::Account me = Me();
        for (const proto::FieldType& fielder : me.team().field()) points.push_back(std::stoi(fielder.p()));
        return points;
    }
};

TEST_F(FieldSetup, DropsObeyTheRingsAndTheResultIsStored) {
    Open();
    ASSERT_THAT(Shown(), ElementsAre(2, 3, 5, 6, 9, 10));
    // Each drop starts from the field that the one before left, so the order matters. A refused
    // drop repeats the previous field: 51 units from point 0 is refused, 49 is accepted. In the
    // swap, card 1 goes from 0 to 6, and card 4, which stood on 6, goes to 0.
    const struct {
        const char* what;
        int card;
        Vector2 to;
        std::vector<int> field;
    } drops[] = {
        {"too far from a point", 1, Point(0) + Vector2{0, 51}, {2, 3, 5, 6, 9, 10}},
        {"close enough", 1, Point(0) + Vector2{0, 49}, {0, 3, 5, 6, 9, 10}},
        {"a fourth in the deep", 1, Point(16), {0, 3, 5, 6, 9, 10}},
        {"a fourth in the circle", 4, Point(12), {0, 3, 5, 6, 9, 10}},
        {"a swap between the rings", 1, Point(6), {6, 3, 5, 0, 9, 10}},
        {"within his new ring", 1, Point(17), {17, 3, 5, 0, 9, 10}},
        {"back into the full circle", 1, Point(1), {17, 3, 5, 0, 9, 10}},
    };
    for (const auto& drop : drops) {
        Drag(drop.card, drop.to);
        EXPECT_EQ(Shown(), drop.field) << drop.what;
    }

    // The finger goes on to 420 but the card stops at 350. The account still holds the first field
    // here, since edits are not stored before the screen is left.
    Pull(2, {{350, 0}, {420, 0}});
    EXPECT_NEAR(Card(2).x, 350, 1);
    Do("up 0\nwait 0.5");
    EXPECT_THAT(Stored(), ElementsAre(2, 3, 5, 6, 9, 10));

    Do("tap Done\ntap Back\nuntil screen DashboardUi 1");
    EXPECT_THAT(Stored(), ElementsAre(17, 3, 5, 0, 9, 10));
    Open();
    EXPECT_THAT(Shown(), ElementsAre(17, 3, 5, 0, 9, 10));
}

TEST_F(FieldSetup, TapsSwapEvenWithAnUnsteadyFinger) {
    Open();
    Do("tap Fielder1\ntap Fielder1");
    // A slide of 3 units still counts as a tap and picks card 2. Pressing card 4 then trades their
    // points, 3 and 6.
    Pull(2, {Point(3) + Vector2{3, 0}});
    Do("up 0");
    // The second press swaps, and sliding off it afterwards must not strand either card.
    Pull(4, {Point(8)});
    Do("up 0\nwait 0.5");
    EXPECT_THAT(Shown(), ElementsAre(2, 6, 5, 3, 9, 10));

    // A card that a tap has already picked can still be dragged, here from point 5 to 15.
    Do("tap Fielder3\nwait 0.5");
    Drag(3, Point(15));
    EXPECT_THAT(Shown(), ElementsAre(2, 6, 15, 3, 9, 10));

    // Closed while the two are still on their way.
    Do("tap Fielder5\ntap Fielder6\ntap Done\nwait 1");
    EXPECT_THAT(Stored(), ElementsAre(2, 6, 15, 3, 10, 9));
}

TEST_F(FieldSetup, AnUnsentEditOutlastsBeingKilledInTheBackground) {
    Open();
    const std::string key = TeamConfigurationDataContainer::UnsavedEditKey(kMyRid);
    Drag(1, Point(0));
    // Coming back to the foreground must leave no unsaved edit behind. The second `minimise` is
    // followed by a restart instead.
    Do("minimise\nrestore\nwait 0.2");
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(key));
    Do("minimise");
    Open();
    EXPECT_THAT(Shown(), ElementsAre(0, 3, 5, 6, 9, 10));
    // Nobody has tapped Done, so the edit reached the account by itself.
    EXPECT_THAT(Stored(), ElementsAre(0, 3, 5, 6, 9, 10));
}

}  // namespace
}  // namespace brix
