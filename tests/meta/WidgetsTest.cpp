/*
 * Runs small dashboard widgets frame by frame and looks at the state in which they leave their
 * objects: icons flying to a target, movement along markers, a tapping finger and a button's
 * cooldown.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/meta/dashboard/widgets/MoveAlongPath.h"
#include "game/meta/dashboard/widgets/TapAnimation.h"
#include "game/meta/dashboard/widgets/TapCooldown.h"
#include "game/meta/economy/GenericAnimation.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using Widgets = EngineTest;

TEST_F(Widgets, RewardFlightsGrowThePoolOnlyWhenItIsEmptyAndGiveEveryIconBack) {
    auto& flights = GameObject::Create("Flights").Add<GenericAnimation>();
    flights.templateObject = {"Icon", [](GameObject& icon) { icon.Add<Image>(); }};
    flights.m_sprites[SpriteTypes::Star] = Sprite{"icons/star_on"};
    GameObject& from = GameObject::Create("From");
    GameObject& to = GameObject::Create("To");
    to.SetPosition({100, 0, 0});
    Step();

    // Ten icons fill the pool, none must do no harm, and nine are served from the ten at hand.
    // While in flight the icons are children of the starting point.
    for (const int count : {10, 0, 9}) {
        flights.StartAnimation(SpriteTypes::Star, from, to, count);
        Run(1.2);
        EXPECT_EQ(from.ChildCount(), count);
        Run(2);
        EXPECT_EQ(flights.gameObject->ChildCount(), 10);
        EXPECT_EQ(to.LocalScale(), Vector3::One());
    }

    flights.StartAnimation(SpriteTypes::Star, from, to, 5);
    // The target vanishes in mid-flight, and the icons must still return to the pool.
    to.Destroy();
    Run(2);
    EXPECT_EQ(flights.gameObject->ChildCount(), 10);
}

TEST_F(Widgets, APathLeavesOutTheParentAndIsFlownAtItsSpeed) {
    GameObject& markers = GameObject::Create("Markers");
    GameObject& flyer = GameObject::Create("Flyer");
    auto& mover = flyer.Add<MoveAlongPath>();
    mover.toAnimate = flyer;
    mover.parentTransform = markers;
    mover.getTransformsFromParent = mover.reversePath = true;
    mover.easeType = Ease::Linear;
    mover.Movement();
    EXPECT_TRUE(mover.path.empty());

    for (const float x : {6.0F, 12.0F, 18.0F}) markers.AddChild("Point").SetPosition({x, 0, 0});
    mover.Movement();
    // The reversed path starts at the last marker. Had the parent been included, its own place at
    // 0 would be a fourth point.
    EXPECT_EQ(flyer.Position().x, 18);
    // Covers 6 units a second: 18 to 12 in the first, and 6 by the end of the next, where the
    // flyer has shrunk to nothing.
    Run(1);
    EXPECT_NEAR(flyer.Position().x, 12, 0.2);
    Run(1.1);
    EXPECT_NEAR(flyer.Position().x, 6, 0.01);
    EXPECT_EQ(flyer.LocalScale().x, 0);
}

TEST_F(Widgets, TheFingerStaysBentAtEverySecondTurn) {
    GameObject& hand = GameObject::Create("Hand");
    auto& tap = hand.Add<TapAnimation>();
    tap.image = hand.Add<Image>();
    tap.straightFinger = Sprite{"straight"};
    tap.bentFinger = Sprite{"bent"};
    for (const char* shown : {"bent", "straight", "bent", "straight"}) {
        tap.OnComplete();
        EXPECT_EQ(tap.image->sprite.key, shown);
        // A bent finger straightens by itself within this time, so both kinds of turn end alike.
        Run(0.25);
        EXPECT_EQ(tap.image->sprite.key, "straight");
    }
}

TEST_F(Widgets, ACooldownEndsWithTimeOrWhenItsButtonIsHidden) {
    GameObject& button = GameObject::Create("Button");
    const Image& image = button.Add<Image>();
    auto& cooldown = button.Add<TapCooldown>();
    Step();
    cooldown.OnPointerDown(PointerEvent());
    // The two waits, 0.9 and then 1.1 seconds in all, enclose a cooldown of one second.
    Run(0.9);
    EXPECT_FALSE(image.raycastTarget);
    Run(0.2);
    EXPECT_TRUE(image.raycastTarget);

    cooldown.OnPointerDown(PointerEvent());
    button.SetActive(false);
    // No frame has run since, so hiding the button must itself give the taps back.
    EXPECT_TRUE(image.raycastTarget);
}

}  // namespace

}  // namespace brix
