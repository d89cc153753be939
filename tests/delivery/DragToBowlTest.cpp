/*
 * Checks bowling by dragging the ball, from the tables and the drag arithmetic up to a match in a
 * room. The fixture builds a small pitch with a camera, a ball and a controller, and connects an
 * opponent whose received messages can be counted. Posted finger events go through
 * Ball2Controller2, which sends a delivery to the room; Receive plays the other direction, raising
 * the event with which a delivery arrives. The index of an even clip is its landing distance, so
 * the marker's place tells which clip was chosen.
 */
#include <tuple>

#include "../frame/FrameTest.h"
#include "../match/room/Opponent.h"
#include "app/net/PrivateNetwork.h"
#include "content/rigs/StateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/delivery/ball/Ball2Controller2.h"
#include "game/delivery/ball/Ball2Handler.h"
#include "game/delivery/ball/BallTags.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

using enum EventID;
using Tables = DeliveryDataBall1Ball2;

TEST(DragTables, KeysNameTheirClipPairsAndGridsHoldExactDecimals) {
    const auto& fast = Tables::FastBowlerAnimations;
    const auto& slow = Tables::SlowBowlerAnimations;
    const std::tuple<const Ball1Ball2Animations&, const char*, int> cases[] = {
        {fast, "11", 70}, {fast, "1-1", 68}, {fast, "53", 14}, {fast, "5-3", 12}, {fast, "10", 8},
        {fast, "40", 2},  {fast, "50", 1},   {slow, "00", 10}, {slow, "2-3", 6},  {slow, "23", 6}};
    for (const auto& [maps, key, first] : cases) {
        EXPECT_EQ(maps.ball1AnimationIndex.at(key), first) << key;
        EXPECT_EQ(maps.ball2AnimationIndex.at(key), first + 1) << key;
    }
    EXPECT_EQ(fast.ball1AnimationIndex.size(), 35U);
    EXPECT_EQ(slow.ball1AnimationIndex.size(), 21U);

    EXPECT_EQ(Tables::bI_6_12_Data.at(2), (Vector3{0.8F, 0, 0.4F}));
    EXPECT_EQ(Tables::bI_6_12_Data.at(107), (Vector3{-1.2F, 0, 6.4F}));
    EXPECT_EQ(Tables::bI_3_4_Data.at(17), (Vector3{-1.2F, 0, 6.4F}));
    EXPECT_EQ(Tables::bI_2_2_Data.at(4), (Vector3{-1.2F, 0, 4}));
}

TEST(DragTables, CurvesConvertOnlyWithACountAndRefuseANameTwice) {
    AnimationDeliveryCurveData data{.keys = {"a", "b", "surplus"}, .values = {{{{1, 2, 3}}}, {}}};
    data.OnAfterLoad();
    EXPECT_THAT(data.keyFrameCollection, IsEmpty());

    // The count only switches the conversion on: 1 still converts both complete pairs, and the
    // third key, which has no value, is dropped.
    data.keyFrameCollectionCont = 1;
    data.OnAfterLoad();
    data.OnBeforeStore();
    EXPECT_THAT(data.keys, ElementsAre("a", "b"));
    EXPECT_THAT(data.values.at(0).vectorList, ElementsAre(Vector3{1, 2, 3}));
    // The names from the first conversion are still in the collection, so loading them again is
    // refused.
    EXPECT_THROW(data.OnAfterLoad(), std::invalid_argument);
}

TEST(DragDelivery, ADragGivesItsKeyAngleAndSpeed) {
    // Several rows sit on the edges of the key's steps. Sideways, 20 still gives 0 and -21 gives
    // -1; -200 gives -2 and 201 gives 3. Forwards, 80 gives 1 to a fast bowler and 81 gives 2.
    const std::tuple<bool, Vector2, const char*, float, float> cases[] = {
        {true, {20, 0}, "00", 0.932F, 0.8F},
        {true, {-21, 130}, "0-1", -0.978F, 1.033F},
        {true, {161, 260}, "12", 7.5F, 1.0F},
        {true, {-900, 900}, "2-3", -15, 0.825F},
        {true, {0, -5}, "10", 0, 0.8F},
        {false, {100, 80}, "11", 3.106F, 1.055F},
        {false, {-200, 81}, "2-2", -6.211F, 1.0F},
        {false, {0, 320}, "40", 0, 2.148F},
        {false, {201, 1000}, "53", 6.242F, 1.536F},
    };
    for (const auto& [isSpin, swipe, key, angle, speed] : cases) {
        DragDelivery delivery{.isSpinBowler = isSpin};
        delivery.Aim(swipe);
        EXPECT_EQ(delivery.AnimKey(), key);
        // The angle grows in proportion to the sideways drag: 20 * 7.5 / 161 = 0.932 for spin and
        // 100 * 5 / 161 = 3.106 for fast. At -900 it is held at -15.
        EXPECT_NEAR(delivery.currentBall2Angle, angle, 0.001F) << key;
        EXPECT_NEAR(delivery.currentSpeed, speed, 0.001F) << key;
    }
}

/// A pitch with the ball and a camera behind it, in a room with an opponent who only listens.
class DragToBowlTest : public FrameTest {
protected:
    static constexpr Vector3 kInHand{0, 2.04F, 0};
    static constexpr Vector3 kCarrier{0, 2.04F, 13.5F};

    DragToBowlTest() {
        Services::Provide<Network>(MakePrivateNetwork({.dataDir = dataFolder.Path(),
                                                       .questTable = Assets::Path("quests.json"),
                                                       .clocks = {Time::WallClock, [] { return 0.0; }}}));
        ProjectSetting::GatewayServer.Ip = "relay";
        Make<MultiplayerMatchHandler>().StartMultiplayerGame();
        Step(4);
        opponent.socket = Services::Get<Network>().Connect("ws://relay/room", opponent, 1);
        Instantiate({"Pitch", Unowned([this](GameObject& root) { BuildPitch(root); })});
        Step(4);
    }

    /// Even clips fall to the ground as many metres down the pitch as their index; odd ones rise from it.
    static ClipPtr Flight(int index, AnimationDeliveryCurveData& curves) {
        // The end of an even clip lies just below the ground, so that the ball meets it. With the
        // Flight object at z 13.5, clip 6 lands at 13.5 - 6 = 7.5.
        const auto reach = static_cast<float>(index);
        const std::vector<Vector3> points =
            index % 2 == 0 ? std::vector<Vector3>{kInHand, {0, -0.01F, -reach}} : std::vector<Vector3>{{}, {0, 1, -4}};
        const std::string name = "Flight" + std::to_string(index);
        curves.keyFrameCollection[name] = points;
        return std::make_shared<AnimationClip>(
            AnimationClip{.name = name, .length = 1, .positions = {{"Ball", {0, 1}, points}}});
    }

    void BuildPitch(GameObject& root) {
        GameObject& eye = root.AddChild("CameraParent").AddChild("Camera");
        eye.tag = Ball2Controller2::kCameraTag;
        eye.SetLocalPosition({0, 3, 16.5F});
        eye.SetLocalEulerAngles({0, 180, 0});
        camera = eye.Add<Camera>();
        GameObject& ground = root.AddChild("Ground");
        ground.tag = kTagGround;
        Collider::AddBox(ground, {100, 2, 100}, {0, -1, 0}).isTrigger = false;

        ball = root.Add<Ball2Controller2>();
        ball->ball1Parent = root.AddChild("Carrier");
        ball->ball1Parent->SetLocalPosition(kCarrier);
        ball->protoAnimDelivery2Obj = ball->ball1Parent->AddChild("Flight");
        // This cancels the carrier's height: the Flight object stands on the ground, and the ball,
        // raised by kInHand within it, is back at kCarrier.
        ball->protoAnimDelivery2Obj->SetLocalPosition(-kInHand);
        ball->ball1 = ball->protoAnimDelivery2Obj->AddChild("Ball");
        ball->ball1->tag = kTagBall2;
        ball->ball1->SetLocalPosition(kInHand);
        Collider::AddSphere(*ball->ball1, 0.05F);
        // Kinematic, so that the clips move the ball and gravity does not.
        ball->ball1->Add<Rigidbody>().isKinematic = true;
        ball->ball2Handler = ball->ball1->Add<Ball2Handler>();
        ball->dummyBall2 = ball->ball1->AddChild("Seam");
        ball->ballTracer = root.AddChild("Tracer");
        ball->bounceIndicator = root.AddChild("Indicator");
        ball->ballRotationInputTransform = root.AddChild("SpinPad");
        ball->ballRotationInputTransform->tag = Ball2Controller2::kSpinPadTag;
        ball->ballRotationInputTransform->SetLocalPosition(kCarrier + Vector3::Right());
        Collider::AddBox(*ball->ballRotationInputTransform, {1, 1, 0.01F});

        for (int index = 0; index < 12; ++index)
            ball->ball1_Ball2_AnimHolder.clips.push_back(Flight(index, ball->deliveryCurveData));
        const auto slot = std::make_shared<AnimationClip>(AnimationClip{.name = "1", .length = 1});
        ball->animBall2 = ball->protoAnimDelivery2Obj->Add<Animator>();
        ball->animBall2->SetController(Rigs::StateMachine()
                                           .Add("Idle", nullptr, {"Idle"}, 0)
                                           .Add("Ball1", slot, {"Ball1"}, 0)
                                           .Add("Ball2", slot, {"Ball2"}, 0)
                                           .Build());
    }

    void Finger(InputEvent::Kind kind, Vector2 position) {
        // The frames run here let one event be handled before the next is posted.
        Input::Post({.kind = kind, .position = position, .time = NextFrameTime()});
        Step(3);
    }
    void Drag(Vector2 from, Vector2 to) {
        Finger(InputEvent::Kind::FingerDown, from);
        Finger(InputEvent::Kind::FingerMove, to);
        Finger(InputEvent::Kind::FingerUp, to);
    }
    Vector2 OnScreen(const Ref<GameObject>& object) const { return camera->WorldToScreen(object->Position()).XY(); }

    std::size_t DeliveriesSent() const {
        return std::ranges::count(opponent.Heard<proto::room::Event>(),
                                  static_cast<int>(GameServerClient::EventCodes::BOWLING_INPUT_DATA),
                                  &proto::room::Event::code);
    }

    // Raises locally what a message from the opponent would: the drag, and where the carrier stood
    // and how it was turned.
    static void Receive(Vector2 swipe) {
        Raise(EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT, PayloadTable{{"SWIPE_IN_X", swipe.x},
                                                                          {"SWIPE_IN_Y", swipe.y},
                                                                          {"BALL2_PARENT_POSITION", kCarrier},
                                                                          {"BALL2_PARENT_ROTATION", Vector3{}}});
    }

    Opponent opponent;
    Ref<Camera> camera;
    Ref<Ball2Controller2> ball;
};

TEST_F(DragToBowlTest, OnlyADragFromTheBallPastTheCancelLineIsSentAndOnlyOnce) {
    GlobalVariables::IsLocalPlayerBatting = false;
    Raise(EVENT_BOWLER_AT_PAUSE_FRAME);
    // This drag does not start on the ball, so it must send nothing.
    Drag({100, 900}, {1082, 700});
    const Vector2 pad = OnScreen(ball->ballRotationInputTransform);
    Drag(pad, pad + Vector2{60, 0});
    EXPECT_NEAR(ball->dummyBall2->LocalEulerAngles().z, 0.5F, 0.01F);
    // Let go at height 470, the drag is cancelled: the carrier is back in its place and the ball
    // can be picked up again.
    Drag(OnScreen(ball->ball1), {1082, 470});
    EXPECT_EQ(DeliveriesSent(), 0U);
    EXPECT_EQ(ball->ball1Parent->Position(), kCarrier);
    ASSERT_TRUE(ball->ball1->IsActiveSelf());

    // The release line bowls it with the finger still down.
    Finger(InputEvent::Kind::FingerDown, OnScreen(ball->ball1));
    Finger(InputEvent::Kind::FingerMove, {1082, 870});
    EXPECT_EQ(DeliveriesSent(), 1U);
    EXPECT_FALSE(ball->ballTracer->IsActiveSelf());
    Finger(InputEvent::Kind::FingerUp, {1082, 870});
    Drag(OnScreen(ball->ball1), {1082, 700});
    EXPECT_EQ(DeliveriesSent(), 1U);
    EXPECT_EQ(TimesRaised(EVENT_ON_BOWLING_ZOOM_OUT_CAMERA), 1);

    // The bowler's side holds a delivery back before it is played: nothing after 0.4 s, and by 0.6
    // s the marker stands where clip 6 lands.
    Receive({0, 394.5F});
    Run(0.4);
    EXPECT_EQ(TimesRaised(EVENT_ON_BOWLING_INPUT_RECEIVED), 0);
    Run(0.2);
    EXPECT_NEAR(ball->bounceIndicator->Position().z, kCarrier.z - 6, 0.001F);
}

TEST_F(DragToBowlTest, ABowlerWhoWaitsIsBowledForAndStepsNoWiderThanTheCrease) {
    GlobalVariables::IsLocalPlayerBatting = false;
    ball->defaultDeliveryDelay = 2;
    Raise(EVENT_BOWLER_AT_PAUSE_FRAME);
    // The camera faces down the pitch towards smaller z, so a step to the right is a step to
    // smaller x; ten taps stop at -1.4.
    for (int tap = 0; tap < 10; ++tap) Raise(EVEN_ON_BOWLER_RIGHT_TAP);
    EXPECT_NEAR(ball->ball1Parent->Position().x, -1.4F, 0.001F);
    EXPECT_NEAR(camera->gameObject->Position().x, -1.4F, 0.001F);
    Run(1.9);
    EXPECT_EQ(DeliveriesSent(), 0U);
    Run(0.3);
    EXPECT_EQ(DeliveriesSent(), 1U);

    Raise(EVENT_BOTH_READY_DELIVERY);
    EXPECT_EQ(ball->ball1Parent->Position(), kCarrier);
    EXPECT_EQ(camera->gameObject->Position().x, 0);
}

TEST_F(DragToBowlTest, AReceivedBallPitchesAtTheMarkerTurnsAndIsADotUnlessTheBatTouchedIt) {
    GlobalVariables::IsLocalPlayerBatting = true;
    // The second round repeats the ball with a touch of the bat. Raised events are counted over
    // both rounds, so a count of 1 at the end means that the first ball raised the outcome and the
    // second did not.
    for (const bool isHit : {false, true}) {
        Raise(EVENT_BOTH_READY_DELIVERY);
        Step();
        Receive({161, 200});
        EXPECT_NEAR(ball->bounceIndicator->Position().z, kCarrier.z - 8, 0.001F);
        Raise(EVENT_BOWLER_AT_RELEASE_FRAME);
        EXPECT_NEAR(ball->animBall2->speed, 0.915F, 0.001F);
        // Two clips of 1 s at speed 0.915 take about 2.2 s, so the flight is over by then.
        Run(2.5);

        const Vector3 bounce = ball->protoAnimDelivery2Obj->Position();
        // The ball has a radius of 0.05 and touches the ground before its centre reaches the end
        // of the clip: on a straight fall from 2.04 over 8 metres that is about 0.23 short.
        EXPECT_LT(Distance(bounce, ball->bounceIndicator->Position()), 0.3F);
        // By now the Flight object stands at the bounce and is turned by the drag's angle. An odd
        // clip ends at (0, 1, -4) within it, which gives the height of 1 and, for a drag of 161,
        // the turn of 7.5 degrees.
        const Vector3 onward = ball->ball1->Position() - bounce;
        EXPECT_NEAR(SignedAngle(-Vector3::Forward(), onward.WithY(0), Vector3::Up()), 7.5F, 0.01F);
        EXPECT_NEAR(onward.y, 1, 0.001F);

        if (isHit) Raise(EVENT_BALL2_CONTACT_WITH_BAT);
        Raise(EVENT_ON_KEEPER_CATCH_ANIMATION);
        EXPECT_FALSE(ball->ball1->IsActiveSelf());
        EXPECT_EQ(TimesRaised(EVENT_OUTCOME_UPDATE), 1);
    }
}

TEST_F(DragToBowlTest, ADeliveryWithoutAllItsValuesAppliesNothing) {
    // The rotation is the value left out. The position is present and differs from the carrier's,
    // so it would show if values were applied before all had been read.
    EXPECT_ANY_THROW(
        Raise(EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT,
              PayloadTable{{"SWIPE_IN_X", 1.F}, {"SWIPE_IN_Y", 1.F}, {"BALL2_PARENT_POSITION", Vector3{}}}));
    EXPECT_EQ(ball->ball1Parent->Position(), kCarrier);
}

}  // namespace
}  // namespace brix
