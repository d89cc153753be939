/*
 * Moves a small ball by hand or through a Rigidbody and compares the logged contacts, or its
 * position, with values worked out beforehand. AddWall() places thin boxes across the z axis, and
 * FlyFrom() sends the ball along it at 20 units a second.
 */
#include <algorithm>

#include "ProbeTest.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace brix {
namespace {

class Physics : public ProbeTest {
protected:
    Physics() { Collider::AddSphere(ball, 0.06F).isTrigger = false; }

    static void AddWall(std::string name, float z) {
        Collider::AddBox(GameObject::Create(std::move(name)), {1, 1, 0.06F}, {0, 0, z});
    }
    // The ball is switched off around the move so that the way back from the last flight is not
    // swept through the walls. The hooks this causes are dropped with the log.
    void FlyFrom(float z) {
        ball.SetActive(false);
        ball.SetPosition({0, 0, z});
        ball.SetActive(true);
        probe.onUpdate = [this] { ball.SetPosition(ball.Position() + Vector3{0, 0, 20 * Time::Delta()}); };
        Step();
        TakeLog();
    }

    Probe& probe = AddProbe("ball");
    GameObject& ball = *probe.gameObject;
};

TEST_F(Physics, AFastBallMeetsThinTriggersInOrderAtAnyFrameRate) {
    // The far wall is made first, so the order of the hits must come from the path and not from
    // creation.
    AddWall("far", 5.3F);
    AddWall("near", 5);
    // At 20 frames a second the ball moves 1 unit a frame, enough to cross both walls at once.
    for (const double rate : {20, 60, 144, 500}) {
        for (float start = 0; start < 1; start += 0.07F) {
            FlyFrom(start);
            Run(0.5, 1 / rate);
            ASSERT_THAT(TakeLog(),
                        ElementsAre("ball enters near", "ball leaves near", "ball enters far", "ball leaves far"))
                << rate << " frames a second, from " << start;
        }
    }
}

TEST_F(Physics, ABallThatIsStoppedDoesNotReachWhatLiesBehind) {
    AddWall("near", 5);
    AddWall("far", 5.2F);
    FlyFrom(0.3F);
    // The step from about z = 4.63 to 5.63 spans both walls, so moving the ball away in the first
    // hit must cancel the second.
    probe.onEnter = [this](Collider&) { ball.SetPosition({100, 100, 100}); };
    Run(0.5, 0.05);
    EXPECT_THAT(log, ElementsAre("ball enters near", "ball leaves near"));
}

TEST_F(Physics, JumpsAndReactivationsAreNotSwept) {
    AddWall("wall", 0.5F);
    Step(2);
    ball.SetPosition({0, 0, 15});
    Step(2);
    ball.SetPosition({0, 0, 1});
    Step(2);
    ball.SetActive(false);
    // This move of 1 unit is no longer than a frame's flight at 20 frames a second, so the
    // reactivation is what keeps it from being swept.
    ball.SetPosition({});
    ball.SetActive(true);
    Step(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ball enters wall"), 0);
}

TEST_F(Physics, ABodyFliesBouncesAndRollsToRest) {
    Collider::AddBox(GameObject::Create("ground"), {200, 1, 200}, {0, -0.5F, 0}).isTrigger = false;
    auto& body = ball.Add<Rigidbody>();
    body.restitution = 0.5F;
    body.bounceGrip = 0.8F;
    body.rollingDeceleration = 3.5F;
    ball.SetPosition({0, 0.07F, 0});
    body.AddForce({0, 19.62F, 5}, ForceMode::Impulse);

    Run(2);
    // With gravity 9.81 the height after 2 s is 0.07 + 19.62 * 2 - 9.81 * 2 = 19.69, the top of
    // the flight.
    EXPECT_THAT(ball.Position(), IsAt(0, 19.69F, 10, 0.1F));
    Run(3);
    // It lands at 4 s and z = 20, rebounds at 19.62 * 0.5 = 9.81 and keeps 5 * 0.8 = 4 of its
    // forward speed. One second later z is 24 and y about 0.06 + 9.81 - 4.905.
    EXPECT_THAT(ball.Position(), IsAt(0, 4.96F, 24, 0.15F));
    EXPECT_EQ(std::count(log.begin(), log.end(), "ball hits ground"), 1);
    Run(10);
    EXPECT_THAT(body.velocity, IsAt(0, 0, 0));
    EXPECT_NEAR(ball.Position().y, 0.06F, 1e-3F);
}

}  // namespace
}  // namespace brix
