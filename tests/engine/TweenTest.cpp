/*
 * Runs tweens on one object for set times and compares its transform with values worked out from
 * the easing, and the order of callbacks with a log. Two tests at the end need no engine and check
 * the easing curves and the rotation conventions directly.
 */
#include "ProbeTest.h"
#include "engine/tween/ObjectTweens.h"

namespace brix {
namespace {

class Tweening : public ProbeTest {
protected:
    // Keeps the bare pointer, so the text must outlive the tween, as a string literal does.
    Action<> Note(const char* what) {
        return Unowned([this, what] { log.push_back(what); });
    }

    GameObject& object = GameObject::Create("object");
};

TEST_F(Tweening, TheLaterOfTwoWritesAndBothComplete) {
    Tweens::Move(object, {10, 0, 0}, 2).OnComplete(Note("long"));
    Run(1);
    // The default ease slows down towards the end: halfway through it has covered 1 - 0.5 * 0.5 =
    // 0.75 of the way.
    EXPECT_THAT(object.Position(), IsAt(7.5F, 0, 0));
    Tweens::LocalMove(object, {0, 1, 0}, 0.5F).OnComplete(Note("short"));
    Run(2);
    // The short move started later and owns the position from then on. The long one still runs out
    // its time and reports completion, but its end value of 10 must not appear.
    EXPECT_THAT(object.Position(), IsAt(0, 1, 0));
    EXPECT_THAT(log, ElementsAre("short", "long"));
}

TEST_F(Tweening, AKeptTweenPlaysBackwardsAndRestarts) {
    const Tween tween = Tweens::Move(object, Axis::X, 4, 1).SetEase(Ease::Linear).SetDelay(0.5F).SetAutoKill(false);
    tween.OnStart(Note("start")).OnComplete(Note("complete")).OnRewind(Note("rewind"));
    // The delay takes 0.5 s of this second, so half of the linear move is done.
    Run(1);
    EXPECT_THAT(object.Position(), IsAt(2, 0, 0));
    Run(1);
    tween.PlayBackwards();
    Run(0.25);
    // A quarter of a second backwards from 4 takes off 1.
    EXPECT_THAT(object.Position(), IsAt(3, 0, 0));
    Run(1);
    EXPECT_THAT(object.Position(), IsAt(0, 0, 0));
    tween.Restart();
    Run(2);
    EXPECT_THAT(object.Position(), IsAt(4, 0, 0));
    EXPECT_THAT(log, ElementsAre("start", "complete", "rewind", "start", "complete"));
}

TEST_F(Tweening, ALoopingSequenceRunsEveryStepEvenInLongFrames) {
    Sequence(object)
        .AppendCallback(Note("first"))
        .Append(Tweens::Move(object, {1, 0, 0}, 0.15F))
        .Join(Tweens::Scale(object, 2, 0.05F))
        .AppendInterval(0.02F)
        .Append(Tweens::Move(object, {1, 1, 0}, 0.02F))
        .AppendCallback(Note("last"))
        .SetLoops(2)
        .OnComplete(Note("done"));
    // The second frame, from 0.1 to 0.2 s, holds the end of the first pass and the start of the
    // next, and must run the callbacks of both.
    Run(1, 0.1);
    EXPECT_THAT(log, ElementsAre("first", "last", "first", "last", "done"));
    EXPECT_THAT(object.Position(), IsAt(1, 1, 0));
    EXPECT_THAT(object.LocalScale(), IsAt(2, 2, 2));
}

TEST_F(Tweening, PathsRotationsAndPunchesEndWhereTheyShould) {
    object.SetEulerAngles({0, 350, 0});
    Tweens::Rotate(object, {0, 30, 0}, 1).SetEase(Ease::Linear);
    Tweens::Path(object, {{1, 1, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    Tweens::PunchScale(object, Vector3::One(), 1);
    Run(0.05);
    // Starts while the first punch has the scale off its resting value. Both must still end at 1,
    // not at the scale found here.
    Tweens::PunchScale(object, Vector3::One(), 0.5F);
    Run(0.45);
    // The turn takes the short way, 40 degrees up from 350, so half of it ends at 370, which reads
    // as 10.
    EXPECT_THAT(object.EulerAngles(), IsAt(0, 10, 0, 0.01F));
    EXPECT_THAT(object.Position(), IsAt(1, 1, 0));
    Run(1);
    EXPECT_THAT(object.Position(), IsAt(2, 0, 0));
    EXPECT_THAT(object.LocalScale(), IsAt(1, 1, 1));
}

TEST(Ease, EveryCurveIsContinuous) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (float t = 0; t < 1; t += 0.001F) {
            // Allows a slope of up to 0.03 / 0.001 = 30, so steep curves pass and a jump fails.
            ASSERT_NEAR(Eased(Ease{ease}, t), Eased(Ease{ease}, t + 0.001F), 0.03F) << "ease " << ease << " at " << t;
        }
    }
}

TEST(Space, IsLeftHandedWithEulerAnglesAppliedZXY) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), IsAt(0, -1, 0));
    // Z turns right to up, X turns up to forward and Y turns forward back to right. Another order
    // would end elsewhere.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right(), IsAt(1, 0, 0));
    // Angles are read back in the range from 0 to 360, so -20 becomes 340 and -100 becomes 260.
    EXPECT_THAT(Quaternion::Euler(-20, -100, 30).EulerAngles(), IsAt(340, 260, 30));
    EXPECT_THAT(Quaternion::LookRotation({-1, -1, 0}).EulerAngles(), IsAt(45, 270, 0));
}

}  // namespace
}  // namespace brix
