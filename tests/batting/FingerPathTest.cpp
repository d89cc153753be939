#include <gtest/gtest.h>

#include "game/batting/input/FingerPath.h"

namespace brix {
namespace {

constexpr double kGap = 1.0 / 120;

/// A finger pressed at the origin and moved right at 1200 units a second, reported 120 times a second.
FingerPath Moving(int reports) {
    FingerPath path;
    path.Press(0, {});
    for (int i = 1; i <= reports; ++i) path.Move(i * kGap, {static_cast<float>(i * 10), 0});
    return path;
}

TEST(FingerPath, GoesStraightFromEachReportToTheNextAndStaysAtTheLast) {
    const FingerPath path = Moving(3);
    EXPECT_FLOAT_EQ(path.At(-1).x, 0) << "before the press, where it pressed";
    EXPECT_FLOAT_EQ(path.At(1.5 * kGap).x, 15);
    EXPECT_FLOAT_EQ(path.At(3 * kGap).x, 30);
    EXPECT_FLOAT_EQ(path.At(1).x, 30) << "after the last report, still there";
}

TEST(FingerPath, SetsOffFromARestHalfAReportBeforeItsFirstMove) {
    FingerPath path = Moving(3);
    // Still for a tenth of a second, then reported further on.
    path.Move(3 * kGap + 0.1, {40, 0});
    const double moved = 3 * kGap + 0.1;
    EXPECT_FLOAT_EQ(path.At(moved - kGap / 2).x, 30);
    EXPECT_FLOAT_EQ(path.At(moved - kGap / 4).x, 35);
    EXPECT_DOUBLE_EQ(path.Reports().back().setOff, moved - kGap / 2);
}

TEST(FingerPath, TakesTheLastOfReportsThatShareAMoment) {
    FingerPath path = Moving(1);
    path.Move(2 * kGap, {15, 0});
    path.Move(2 * kGap, {20, 0});
    EXPECT_EQ(path.Reports().size(), 3U);
    EXPECT_FLOAT_EQ(path.At(2 * kGap).x, 20);
    EXPECT_FLOAT_EQ(path.At(1.5 * kGap).x, 15);
}

/// A screen reports a lift at its next tick, with the place where the finger left; the window's pointer may move
/// there at the lift's stamp first. Either way a finger on the move kept its pace to there, as a held one would have.
TEST(FingerPath, KeepsAFingerLiftedOnTheMoveAtItsPaceUntilItLeft) {
    for (const bool movesFirst : {false, true}) {
        FingerPath path = Moving(3);
        // It left at 35, half a report after the last, and the lift is reported at the next tick.
        const double reported = 4 * kGap;
        if (movesFirst) path.Move(reported, {35, 0});
        path.Lift(reported, {35, 0});
        EXPECT_FLOAT_EQ(path.At(3.25 * kGap).x, 32.5) << movesFirst;
        EXPECT_FLOAT_EQ(path.At(3.5 * kGap).x, 35) << movesFirst;
        EXPECT_FLOAT_EQ(path.At(3.9 * kGap).x, 35) << movesFirst;
        EXPECT_DOUBLE_EQ(*path.LiftedAt(), reported) << movesFirst << ": let go of as reported";
    }
}

TEST(FingerPath, MovesTakenInTogetherAreEachOneOfTheScreensReports) {
    // Reported every 4 ms, but taken in three at a time: each third report's stamp for all three.
    constexpr double kReport = 0.004;
    FingerPath path;
    path.Press(0, {});
    for (int i = 1; i <= 12; ++i) path.Move((i + 2) / 3 * 3 * kReport, {static_cast<float>(i * 3), 0});
    const double last = 12 * kReport;
    EXPECT_FLOAT_EQ(path.At(last - 1.5 * kReport).x, 31.5) << "straight from one stamp to the next";

    // After a rest, three moves with one stamp: the finger set off from its rest half a report before the first.
    const double moved = last + 0.1;
    for (int i = 1; i <= 3; ++i) path.Move(moved, {36.0F + static_cast<float>(i * 3), 0});
    EXPECT_DOUBLE_EQ(path.Reports().back().setOff, moved - 2.5 * kReport);
    EXPECT_FLOAT_EQ(path.At(moved - kReport).x, 36 + 9 * 1.5F / 2.5F);

    // A mouse that reports 8000 times a second: eight moves to each millisecond's stamp.
    FingerPath fast;
    fast.Press(0, {});
    for (int i = 1; i <= 80; ++i) fast.Move((i + 7) / 8 * 0.001, {static_cast<float>(i), 0});
    for (int i = 1; i <= 8; ++i) fast.Move(1, {80.0F + static_cast<float>(i), 0});
    EXPECT_DOUBLE_EQ(fast.Reports().back().setOff, 1 - 7.5 / 8000);
}

TEST(FingerPath, AMoveWithThePressStampWasOnItsWayAsTheFingerPressed) {
    FingerPath path = Moving(3);
    path.Press(1, {});
    path.Move(1, {5, 0});
    EXPECT_DOUBLE_EQ(path.Reports().back().setOff, 1 - kGap / 2) << "the screen's rate outlives a press";
    EXPECT_FLOAT_EQ(path.At(1).x, 0) << "the press stays where the base was placed from";
    path.Move(1, {8, 0});
    EXPECT_DOUBLE_EQ(path.Reports().back().setOff, 1 - 1.5 * kGap);
    path.Move(1 + kGap, {18, 0});
    EXPECT_DOUBLE_EQ(path.Reports().back().setOff, 1);
}

TEST(FingerPath, IsKnownUpToItsLastReportOrOnceTheFingerHasRestedLongEnough) {
    FingerPath path = Moving(3);
    const double last = 3 * kGap;
    EXPECT_DOUBLE_EQ(path.KnownUntil(last + 0.02), last) << "a report may still come that it was on its way to";
    EXPECT_DOUBLE_EQ(path.KnownUntil(last + 0.2), last + 0.2 - kGap / 2) << "a first move would set off after that";
    path.Lift(last + 0.01, {30, 0});
    EXPECT_GT(path.KnownUntil(last + 0.02), 1e9) << "a lifted finger has nothing more to tell";
}

}  // namespace
}  // namespace brix
