#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MatchTest.h"
#include "engine/ui/RectTransform.h"
#include "game/batting/bat/BatCollisionController.h"
#include "game/batting/input/FloatingJoystick2.h"
#include "game/batting/input/JoystickDecider.h"

namespace brix {
namespace {

constexpr Vector2 kDown{0, -1};
/// From the backlift through the centre to the other rim of the drive's stick, at 900 units a second.
constexpr float kSweep = 300;
constexpr double kSweepTime = 1.0 / 3;

/// One thumb on the shot stick, played at several frame rates, and the swipe speed that the game has published by the
/// end of each frame. A screen reports the thumb on its own clock: the same reports at every rate.
class SwipePace : public MatchTest {
protected:
    SwipePace() {
        HalvEventHandler::Observers().Add(Unowned([this](EventID event, const Payload& payload) {
            if (event != EventID::EVENT_BATTER_SWIPE_FORCE) return;
            published = payload.Get<float>();
            fastest = std::max(fastest, published);
        }));
    }

    void StartAt(double framesASecond, double reportsASecond) {
        StartNets(1);
        frame = 1 / framesASecond;
        thumb = bot::Thumb(0, bot::Thumb::Panel(reportsASecond, 0.0031));
    }

    void PlayFor(double seconds, std::vector<float>* trace = nullptr) {
        for (double played = frame / 2; played < seconds; played += frame) {
            thumb.Step(frame);
            engine->Step(frame);
            if (trace) trace->push_back(published);
        }
    }

    /// Picks the drive, rests, then sweeps through the stick and holds it still at the end.
    std::vector<float> Sweep(double framesASecond, double reportsASecond) {
        StartAt(framesASecond, reportsASecond);
        StartGesture({.from = kOpenSpace, .to = kOpenSpace + kDown * kPick, .hold = 10});
        PlayFor(1.0 / 6);
        ToCommonMoment();
        thumb.Drag({.to = kOpenSpace + kDown * (kPick + kSweep), .travel = kSweepTime, .hold = 10});
        std::vector<float> trace;
        PlayFor(2 * kSweepTime, &trace);
        thumb.Lift();
        PlayFor(0.1);
        return trace;
    }

    float published = 0;
    /// Of every pace published, once a physics step.
    float fastest = 0;
};

TEST_F(SwipePace, ASweepHasTheSamePaceAtEveryFrameRate) {
    // Until a second report tells how long the first move of the sweep took, it is not counted.
    constexpr double kFirstReports = 2.0 / 30;
    const auto term = [](float speed) { return BatCollisionController::SwipeTerm(speed); };
    // The first frame from then on whose published pace is worth less than `below` to the hit.
    const auto fallsAt = [&term](const std::vector<float>& trace, double framesASecond, float below) {
        for (std::size_t i = 0; i < trace.size(); ++i) {
            const double time = static_cast<double>(i + 1) / framesASecond;
            if (time >= kFirstReports && term(trace[i]) < below) return time;
        }
        return 1.0;
    };
    // With the thumb reported 60 and 120 times a second, whatever the frame rate.
    for (const double reports : {60.0, 120.0}) {
        const std::vector<float> atSixty = Sweep(60, reports);
        EXPECT_GT(fallsAt(atSixty, 60, 3), kSweepTime) << reports << " reports a second: at rest too soon";
        for (const double framesASecond : {30.0, 144.0}) {
            const std::vector<float> trace = Sweep(framesASecond, reports);
            const std::string name = std::to_string(static_cast<int>(framesASecond)) + " frames a second, " +
                                     std::to_string(static_cast<int>(reports)) + " reports a second";
            EXPECT_GT(fallsAt(trace, framesASecond, 3), kSweepTime) << name << ": at rest too soon";
            for (const float below : {3.0F, 2.0F}) {
                EXPECT_NEAR(fallsAt(trace, framesASecond, below), fallsAt(atSixty, 60, below), 1.0 / 30)
                    << name << ": the swipe term falls below " << below;
            }
            // At the ends of frames that end with one at 60 a second, the pace published for the same moment.
            for (std::size_t i = 0; i < trace.size(); ++i) {
                const double sixtieths = static_cast<double>(i + 1) * 60 / framesASecond;
                const auto atSixtyIndex = static_cast<std::size_t>(std::lround(sixtieths)) - 1;
                if (std::abs(sixtieths - std::round(sixtieths)) > 1e-6 || sixtieths < kFirstReports * 60) continue;
                EXPECT_NEAR(trace[i], atSixty[atSixtyIndex], 0.15F * atSixty[atSixtyIndex]) << name << " frame " << i;
                // The physics steps sample the path on the game's clock, which may fall a step apart from the touches
                // in two runs, so a pace that falls steeply past a threshold may cross it a step apart.
                const float reference = atSixty[atSixtyIndex];
                const bool isAtAThreshold = std::abs(reference - 3.6F) < 0.36F || std::abs(reference - 2) < 0.2F;
                if (!isAtAThreshold) {
                    EXPECT_EQ(term(trace[i]), term(reference)) << name << " frame " << i;
                }
            }
        }
    }
}

TEST_F(SwipePace, AFlickReportedOnceHasThePaceThatItHasAtSixty) {
    // A tenth of the stick's reach in a thirtieth of a second, reported once by a screen that reports 30 times a
    // second.
    constexpr float kFlick = 15;
    const auto paceOfFlick = [this](double framesASecond) {
        StartAt(framesASecond, 30);
        StartGesture({.from = kOpenSpace, .to = kOpenSpace + kDown * kPick, .hold = 10});
        PlayFor(0.3);
        fastest = 0;
        ToCommonMoment();
        thumb.Drag({.to = kOpenSpace + kDown * (kPick + kFlick), .travel = 1.0 / 30, .hold = 10});
        PlayFor(0.3);
        thumb.Lift();
        PlayFor(0.1);
        return fastest;
    };
    const float atSixty = paceOfFlick(60);
    EXPECT_GT(atSixty, 0);
    for (const double framesASecond : {30.0, 144.0})
        EXPECT_NEAR(paceOfFlick(framesASecond), atSixty, 0.15F * atSixty) << framesASecond << " frames a second";
}

TEST_F(SwipePace, AStickPlacedAfreshUnderAStillThumbIsNoSweep) {
    for (const double framesASecond : {30.0, 144.0}) {
        StartAt(framesASecond, 120);
        StartGesture({.from = kOpenSpace, .to = kOpenSpace + kDown * kPick, .hold = 10});
        PlayFor(0.3);
        // The base moves up under the thumb, which then stirs, so that the stick reads it far down at once.
        RectTransform& base = *JoystickDecider::instance->GetSingleJoystick()->background;
        base.SetAnchoredPosition(base.AnchoredPosition() + Vector2{0, 100});
        thumb.Drag({.to = kOpenSpace + kDown * (kPick + 1), .hold = 10});
        std::vector<float> trace;
        PlayFor(0.3, &trace);
        thumb.Lift();
        PlayFor(0.1);
        EXPECT_EQ(BatCollisionController::SwipeTerm(*std::max_element(trace.begin(), trace.end())), 1)
            << framesASecond << " frames a second";
    }
}

}  // namespace
}  // namespace brix
