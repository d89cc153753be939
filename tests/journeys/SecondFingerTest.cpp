#include <algorithm>
#include <optional>
#include <vector>

#include "Journey.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

/// Fingers on the sticks: 0 holds the shot stick, 1 the movement stick, and 2 is the second finger.
enum Finger { kShot, kWalk, kSecond };

struct Touch {
    /// Seconds after the bowler lets go.
    double at;
    int finger;
    enum Kind { Down, Move, Up } kind;
    Vector2 place;
};

using Touches = std::vector<Touch>;

constexpr Vector2 kShotStick{1440, 560};
constexpr Vector2 kMovementStick{280, 300};
/// The balls of this level reach the bat about this long after they are let go.
constexpr double kContact = 1.05;
/// Before any ball comes near, and long after the walk began.
constexpr double kLookAt = 0.9;

/// A drive pressed as the bowler lets go and held still, which blocks.
Touches Held() {
    return {{0, kShot, Touch::Down, kShotStick},
            {0.05, kShot, Touch::Move, kShotStick + Vector2{0, -20}},
            {0.1, kShot, Touch::Move, kShotStick + Vector2{0, -40}}};
}

/// The held drive, then six moves of 30 down, 1/30 s apart, which loft it.
Touches Swept() {
    Touches touches = Held();
    for (int move = 1; move <= 6; ++move) {
        touches.push_back(
            {0.8 + (move - 1) / 30.0, kShot, Touch::Move, kShotStick + Vector2{0, -40.0F - 30.0F * move}});
    }
    return touches;
}

/// The held drive, and the movement stick pressed at its centre and pushed `by`.
Touches Walked(Vector2 by) {
    Touches touches = Held();
    touches.push_back({0.1, kWalk, Touch::Down, kMovementStick});
    if (by != Vector2{}) touches.push_back({0.15, kWalk, Touch::Move, kMovementStick + by});
    return touches;
}

Touches With(Touches touches, const Touches& more) {
    touches.insert(touches.end(), more.begin(), more.end());
    return touches;
}

Touches Laid(double at, Vector2 place) {
    return {{at, kSecond, Touch::Down, place}};
}

Touches Tapped(double at, Vector2 place) {
    return {{at, kSecond, Touch::Down, place}, {at + 0.05, kSecond, Touch::Up, place}};
}

struct Ball {
    int runs = -1;
    /// Where the batsman stood at kLookAt.
    Vector3 batsman;
};

/// The second level after the lesson and the first, batted by hand through touches alone, at one frame rate.
class SecondFinger : public Journey, public testing::WithParamInterface<int> {
protected:
    SecondFinger() {
        options.offline = true;
        options.seed = 7;
        options.frame = 1.0 / GetParam();
    }

    void ReachTheSecondLevel() {
        Do("career 1\n until text Collect 5\n wait 0.6\n tap Collect\n until text Play 5\n wait 0.6\n tap Play\n"
           "until scene 3_CricketSim 60\n autoplay off");
    }

    /// Waits for the next ball and touches the sticks as told; every finger lifts at the ball's outcome.
    Ball Face(Touches touches) {
        Do("events");
        if (!Try("until event EVENT_BOWLER_AT_RELEASE_FRAME 30")["ok"].Bool()) {
            Do("until text CONTINUE 5\n wait 0.6\n tap CONTINUE\n until event EVENT_BOWLER_AT_RELEASE_FRAME 30");
        }
        const double released = Game().Elapsed();
        const auto reach = [&](double at) {
            Game().WaitUntil([&] { return Game().Elapsed() - released > at - options.frame / 2; }, 10);
        };
        std::ranges::stable_sort(touches, {}, &Touch::at);
        Ball ball;
        std::vector<int> down;
        bool isLookedAt = false;
        for (const Touch& touch : touches) {
            if (!isLookedAt && touch.at > kLookAt) {
                reach(kLookAt);
                ball.batsman = GameObject::Find("batsmanParent")->Position();
                isLookedAt = true;
            }
            reach(touch.at);
            if (touch.kind == Touch::Down) Game().Down(touch.finger, touch.place), down.push_back(touch.finger);
            if (touch.kind == Touch::Move) Game().Move(touch.finger, touch.place);
            if (touch.kind == Touch::Up) Game().Up(touch.finger), std::erase(down, touch.finger);
        }
        if (!isLookedAt) {
            reach(kLookAt);
            ball.batsman = GameObject::Find("batsmanParent")->Position();
        }
        Do("until event EVENT_OUTCOME_UPDATE 10");
        for (const int finger : down) Game().Up(finger);
        for (const Json& event : Do("events")["events"].Items()) {
            if (event["name"].String() == "EVENT_OUTCOME_UPDATE") ball.runs = event["payload"]["Outcome"].Int();
        }
        EXPECT_GE(ball.runs, 0) << "the ball had no outcome";
        return ball;
    }
};

TEST_P(SecondFinger, OnAStickThatAnotherHoldsChangesNothing) {
    ReachTheSecondLevel();
    ASSERT_EQ(Do("state")["level"].Int(), 2);
    const Vector2 onTheShotStick = kShotStick + Vector2{0, -40};

    const int held = Face(Held()).runs;
    EXPECT_LE(held, 1) << "a held bat blocks";
    EXPECT_EQ(Face(With(Held(), Laid(kContact - 0.15, onTheShotStick))).runs, held) << "laid 0.15 s before the ball";
    EXPECT_EQ(Face(With(Held(), Laid(kContact - 0.1, onTheShotStick + Vector2{60, -60}))).runs, held)
        << "laid 0.1 s before the ball";
    EXPECT_EQ(Face(With(Held(), Tapped(0.35, onTheShotStick))).runs, held) << "a tap after the release";

    const int swept = Face(Swept()).runs;
    EXPECT_GE(swept, 4) << "a sweep through the ball lofts it";
    EXPECT_EQ(Face(With(Swept(), Tapped(0.35, onTheShotStick))).runs, swept) << "a tap before the sweep";

    const Vector2 sideways{100, 0};
    const Vector3 still = Face(Walked({})).batsman;
    const Vector3 walked = Face(Walked(sideways)).batsman;
    EXPECT_GT(Distance(walked, still), 0.2F) << "the movement stick walks him";
    EXPECT_LT(Distance(Face(With(Walked({}), Laid(0.3, kMovementStick + sideways))).batsman, still), 1e-3F)
        << "a second finger moved him";
    EXPECT_LT(Distance(Face(With(Walked(sideways), Laid(0.3, kMovementStick - sideways))).batsman, walked), 1e-3F)
        << "a second finger turned his walk";
    EXPECT_LT(Distance(Face(With(Walked(sideways), Tapped(0.3, kMovementStick - sideways))).batsman, walked), 1e-3F)
        << "a second finger's tap stopped his walk";
}

INSTANTIATE_TEST_SUITE_P(, SecondFinger, testing::Values(30, 60, 144), testing::PrintToStringParamName());

}  // namespace
}  // namespace brix
