#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/batting/bat/FaceOpening.h"

namespace brix {
namespace {

/// A sweep from the backlift at a steady pace, slow enough that the face opens only part of the way, which stops at
/// `kStop`, short of the far rim. The screen reports the finger on its own clock, where it is then.
constexpr double kPace = 1.2;
constexpr float kStop = 0.9F;
constexpr double kStopsAt = kStop / kPace;

float Place(double time) {
    return static_cast<float>(std::clamp(time * kPace, 0.0, static_cast<double>(kStop)));
}

/// The opening when the ball passes the bat at `time`, with reports `rate` times a second, the first `phase` of the
/// time between two after the sweep sets off. Between two reports the stick is on its straight way from one to the
/// next.
float OpeningAt(double time, int rate, double phase) {
    const double gap = 1.0 / rate;
    FaceOpening face;
    face.Sample(-gap * (1 - phase), 0, -gap * (1 - phase));
    for (double report = gap * phase;; report += gap) {
        if (report >= time) {
            const double share = (time - (report - gap)) / gap;
            const float place = std::lerp(Place(report - gap), Place(report), static_cast<float>(share));
            return face.At(time, place, report - gap).opening;
        }
        face.Sample(report, Place(report), report - gap);
    }
}

/// Over the last 0.12 s, on the scale on which a sweep from the backlift to the rim in 0.6 s opens the face fully.
float OpeningOfThePath(double time) {
    return static_cast<float>((Place(time) - Place(time - 0.12)) / 0.12 * 0.6);
}

TEST(FaceOpening, IsThatOfTheSweepAtTheMomentWhetherItIsStillOnTheMoveOrHasJustStopped) {
    for (const double sinceStop : {-0.03, -0.005, 0.003, 0.012, 0.02, 0.04, 0.08}) {
        const double time = kStopsAt + sinceStop;
        for (const int rate : {60, 120, 240}) {
            for (const double phase : {0.0, 0.25, 0.5, 0.75}) {
                EXPECT_NEAR(OpeningAt(time, rate, phase), OpeningOfThePath(time), 0.02F)
                    << sinceStop << " s after the stick stopped, " << rate << " reports a second, " << phase
                    << " of the gap in";
            }
        }
    }
}

}  // namespace
}  // namespace brix
