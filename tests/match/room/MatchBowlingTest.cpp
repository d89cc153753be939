/*
 * Bowls with touches on the real controls and checks which delivery comes back from the room. A
 * touch goes through the input queue to the buttons or the swipe pad, the chosen delivery goes to
 * a private relay, and its echo raises the event that the fixture records and that sets the ball
 * in motion. The tests therefore have to let frames pass between a swipe and its result. The
 * opponent is a second connection to the same room, so that the match can start.
 */
#include <gmock/gmock.h>

#include "Opponent.h"
#include "app/net/PrivateNetwork.h"
#include "content/match/DeliveredBall.h"
#include "content/screens/bowling/BowlingPanel.h"
#include "content/theme/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/CanvasQuery.h"
#include "game/delivery/ball/Ball2Controller3.h"
#include "game/delivery/ball/BallTags.h"
#include "game/delivery/input/BowlingDeliveryManager.h"
#include "game/delivery/input/BowlingSwipeInputHandler.h"
#include "game/delivery/tables/DeliveryData.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using enum EventID;
using enum InputEvent::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Swipes start on the resting ball, at the middle of a screen 1920 wide and 1080 high.
constexpr Vector2 kBall{960, 1080 * ui::kBallRest.y};

/// The bowler's controls and the ball, in a room on a private relay. A full swipe is 400 units long.
class MatchBowlingTest : public EngineTest, public Object {
protected:
    MatchBowlingTest() {
        // The network and the gateway have to be in place before the handler starts the game, and
        // the local player has to be in the room before the opponent joins.
        Services::Provide<Network>(MakePrivateNetwork({.dataDir = dataFolder.Path(),
                                                       .questTable = Assets::Path("quests.json"),
                                                       .clocks = {Time::WallClock, [] { return 0.0; }}}));
        ProjectSetting::GatewayServer.Ip = "relay";
        GlobalVariables::SetGameMode(GameMode::Multiplayer);
        GameObject::Create("Handler").Add<MultiplayerMatchHandler>().StartMultiplayerGame();
        Step(4);
        opponent.socket = Services::Get<Network>().Connect("ws://relay/room", opponent, 1);
        Instantiate(Template{"Bowling", {this, &MatchBowlingTest::Build}}, nullptr);
        Step(6);
        // A delivery is recorded when it arrives as an event, not when it is sent, so a ball that
        // never came back would be missing from the list.
        HalvEventHandler::Observers().Add(this, [this](EventID id, const Payload& payload) {
            if (id == EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT)
                bowled.push_back(payload["BALL2_DELIVERY_KEY"].Get<std::string>());
            if (id == EVENT_QUEST_TRIGGER || id == EVENT_OUTCOME_UPDATE) reports.push_back(id);
        });
    }

    void Build(GameObject& root) {
        DeliveryClips::AddGamePlayDataManager(root);
        ball = DeliveredBall::Add(root, kTagBall2Parent);
        auto& controller = root.Add<Ball2Controller3>();
        controller.ball2 = ball.mover;
        controller.ball2Anim = ball.animator;
        controller.delivAnimHolderMaster = DeliveryClips::ByClipKey();

        GameObject& canvas = root.AddChild("Canvas");
        ui::MakeCanvas(canvas, 0);
        // The buttons first: the pad must not undo their preset.
        GameObject& buttons = ui::AddNode(canvas, "Buttons");
        ui::MakeCanvas(buttons, 1);
        ui::LayOutDeliveryButtons(buttons.Add<BowlingDeliveryManager>());
        pad = ui::AddNode(canvas, "SwipePad").Add<BowlingSwipeInputHandler>();
        ui::LayOutSwipePad(*pad, root);
        pad->bowlingInputRefLength = RectTransform::Of(ui::AddNode(pad, "Length", ui::Sized(0, 150)));
        // A default swipe for a ball that the player does not finish choosing. Its type differs
        // from that of a straight swipe, so the two can be told apart.
        pad->defaultSwipeData = {2, 250, SwipeType::RightSide};
    }

    // Sets the side before the ball is called, because the controls are shown or hidden by it, and
    // then gives them half a second to settle.
    void NewBall(bool isBatting = false) {
        GlobalVariables::IsLocalPlayerBatting = isBatting;
        HalvEventHandler::TriggerEvent(EVENT_BOTH_READY_DELIVERY);
        Run(0.5);
    }

    void Touch(InputEvent::Kind kind, Vector2 position, int finger = 0) {
        // The touch carries the time of the frame that will read it, and that frame runs at once.
        // Down, move and up thus fall in separate frames.
        Input::Post({.kind = kind, .finger = finger, .position = position, .time = NextFrameTime()});
        Step();
    }

    void Press(int button) {
        // Looks the point up on the canvas, so a button that cannot be tapped ends the test with
        // an exception instead of a touch that misses.
        const Vector2 point = FindTapPoint("Delivery" + std::to_string(button)).point.value();
        Touch(FingerDown, point);
        Touch(FingerUp, point);
    }

    void Swipe(Vector2 way) {
        Touch(FingerDown, kBall);
        Touch(FingerMove, kBall + way);
        Touch(FingerUp, kBall + way);
    }

    /// The deliveries that have come back from the room since the last call.
    std::vector<std::string> Bowled() {
        // Three frames take the delivery to the relay and back. The list is emptied as it is
        // handed over, so a ball bowled twice shows as a second entry.
        Step(3);
        return std::exchange(bowled, {});
    }

    Opponent opponent;
    DeliveredBall ball;
    Ref<BowlingSwipeInputHandler> pad;
    std::vector<std::string> bowled;
    std::vector<EventID> reports;
};

TEST_F(MatchBowlingTest, ASwipeAndAButtonChooseTheDeliveryAndItsPace) {
    constexpr int kPreset = -1;
    // Each row is a bowler type, a button or none, the way of the swipe, and the key and speed
    // expected. Straight swipes change the last digit with their length: 5 up to 200 units, which
    // is half of a full swipe, 3 up to 360, 1 beyond that, and 7 somewhere between 504.5 and
    // 508.5. In the six rows of type 1 with button 2, the digit before it rises from 1 to 6 as the
    // swipe leans from left to right.
    const struct {
        int kind;
        int button;
        Vector2 way;
        const char* key;
        float speed;
    } cases[] = {
        {0, kPreset, {0, 0}, "24_1_43", 1.85F},      {0, kPreset, {0, -100}, "24_1_63", 1.85F},
        {0, kPreset, {0, 199.5F}, "24_1_45", 1.85F}, {0, kPreset, {0, 200.5F}, "24_1_43", 1.85F},
        {0, kPreset, {0, 359.5F}, "24_1_43", 1.85F}, {0, kPreset, {0, 360.5F}, "24_1_41", 1.85F},
        {0, kPreset, {0, 504.5F}, "24_1_41", 1.85F}, {0, kPreset, {0, 508.5F}, "24_1_47", 1.85F},
        {1, 2, {-55, 300}, "3_1_13", 1.65F},         {1, 2, {-52, 300}, "3_1_23", 1.65F},
        {1, 2, {-30, 300}, "3_1_33", 1.65F},         {1, 2, {20, 300}, "3_1_43", 1.65F},
        {1, 2, {22, 300}, "3_1_53", 1.65F},          {1, 2, {38, 300}, "3_1_63", 1.65F},
        {0, 0, {0, 300}, "15_1_13", 1.2F},           {0, 3, {0, 300}, "25_1_53", 1.5F},
        {1, 1, {60, 300}, "5_1_43", 1.3F},           {1, 4, {-60, 300}, "20_1_23", 1.0F},
    };
    for (const auto& [kind, button, way, key, speed] : cases) {
        SCOPED_TRACE(key);
        HalvEventHandler::TriggerEvent(EVENT_UPDATE_BOWLER_TYPE, PayloadTable{{"BowlerDataType", kind}});
        NewBall();
        if (button != kPreset) Press(button);
        // Only a pressed button counts as a choice by the player; the preset does not.
        EXPECT_EQ(AllAnalyticsManager::analyticsOnSelectedBowlingInput, button != kPreset);
        Swipe(way);
        EXPECT_THAT(Bowled(), ElementsAre(key));
        EXPECT_EQ(ball.animator->speed, speed);
        // The marker has to stand where the table puts the delivery that was bowled.
        EXPECT_EQ(pad->BounceIndicatorParent->Position(), DeliveryData::deliveryKeyToBounceIndicatorDict.at(key));
    }
}

TEST_F(MatchBowlingTest, EachBallIsBowledOnceWhateverTheFingersAndTheClockDo) {
    const auto timeOut = [] { HalvEventHandler::TriggerEvent(EVENT_ON_DELIVERY_TIME_ENDED); };
    NewBall();
    Swipe({0, 400});
    // The ball is already on its way when the clock runs out and a second swipe follows. Neither
    // may bowl another.
    timeOut();
    Swipe({0, 100});
    EXPECT_THAT(Bowled(), ElementsAre("24_1_41")) << "the clock ran out before the echo";

    NewBall();
    Touch(FingerDown, kBall);
    Touch(FingerMove, kBall + Vector2{0, 400});
    // The finger is still down when the time ends. The ball goes out as 33 and not as the 41 that
    // a finished swipe of 400 gives.
    timeOut();
    EXPECT_THAT(Bowled(), ElementsAre("24_1_33"));
    NewBall();
    // This lifts the finger from the previous ball. It made no swipe on the new one and must not
    // bowl.
    Touch(FingerUp, kBall);
    EXPECT_THAT(Bowled(), IsEmpty()) << "a finger held since the last ball";

    Touch(FingerDown, kBall);
    Touch(FingerMove, kBall + Vector2{0, 400});
    // A tap by another finger neither ends nor moves the swipe. After a second the marker rests at
    // the spot for 24_1_41, and lifting the first finger bowls exactly that.
    Touch(FingerDown, kBall, 1);
    Touch(FingerUp, kBall, 1);
    Run(1);
    EXPECT_LT(
        Distance(pad->BounceIndicatorParent->Position(), DeliveryData::deliveryKeyToBounceIndicatorDict.at("24_1_41")),
        0.01F);
    Touch(FingerUp, kBall + Vector2{0, 400});
    EXPECT_THAT(Bowled(), ElementsAre("24_1_41")) << "a second finger";

    // The batting side sees none of these controls, and neither a swipe nor the clock may bowl for
    // it.
    NewBall(true);
    EXPECT_THAT(VisibleNodes(), IsEmpty());
    Swipe({0, 400});
    timeOut();
    EXPECT_THAT(Bowled(), IsEmpty()) << "while batting";
}

TEST_F(MatchBowlingTest, TheBallPitchesOnItsMarker) {
    NewBall();
    Press(0);
    Swipe({40, 300});
    // The delivery has to be back from the room before the release, which sets the ball off.
    Step(3);
    HalvEventHandler::TriggerEvent(EVENT_BOWLER_AT_RELEASE_FRAME);
    float nearest = 1;
    // The ball flies on past its marker, so the smallest distance over 90 frames is kept and not
    // the last one.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        nearest = std::min(nearest, Distance(ball.mover->Position(), pad->BounceIndicatorParent->Position()));
    }
    EXPECT_LT(nearest, 0.15F);
}

TEST_F(MatchBowlingTest, OnlyTheBattingSideReportsABallThatBeatsTheBat) {
    // Plays one ball until the keeper has it, with or without a touch of the bat, and answers what
    // was reported. The ball has to be hidden afterwards in either case.
    const auto reportsOf = [this](bool isBatting, bool isHit) {
        NewBall(isBatting);
        HalvEventHandler::TriggerEvent(EVENT_BOWLER_AT_RELEASE_FRAME);
        if (isHit) HalvEventHandler::TriggerEvent(EVENT_BALL2_CONTACT_WITH_BAT);
        HalvEventHandler::TriggerEvent(EVENT_ON_KEEPER_CATCH_ANIMATION);
        EXPECT_FALSE(ball.mover->IsActiveSelf());
        return std::exchange(reports, {});
    };
    EXPECT_THAT(reportsOf(true, true), IsEmpty());
    // A missed ball has no hit to follow, so the batting side reports its outcome here. If the
    // bowling side did so too, the ball would count twice.
    EXPECT_THAT(reportsOf(true, false), ElementsAre(EVENT_QUEST_TRIGGER, EVENT_OUTCOME_UPDATE));
    EXPECT_THAT(reportsOf(false, false), IsEmpty());
}

}  // namespace
}  // namespace brix
