#include <functional>
#include <utility>
#include <vector>

#include "MatchTest.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "game/batting/input/FloatingJoystick2.h"
#include "game/batting/input/JoystickDecider.h"

namespace brix {
namespace {

constexpr int kRates[] = {30, 60, 144};

/// One finger path, played at several frame rates: the screen reports the finger once a frame, where it is then.
class SwingRate : public MatchTest {
protected:
    /// A medium-paced ball of the second level, which reaches the bat about a second after the release.
    static constexpr char kBall[] = "0_1_53";

    /// How far below the backlift the finger is, a time after the release; straight on between these places, and a
    /// jump where two share a time.
    struct Place {
        double time;
        float down;
    };
    using Path = std::vector<Place>;

    static float Along(const Path& path, double time) {
        float down = 0;
        for (std::size_t i = 0; i < path.size() && path[i].time <= time; ++i) {
            const bool isLast = i + 1 == path.size() || path[i + 1].time == path[i].time;
            down = isLast ? path[i].down
                          : math::Lerp(path[i].down, path[i + 1].down,
                                       math::Clamp01(static_cast<float>((time - path[i].time) /
                                                                        (path[i + 1].time - path[i].time))));
        }
        return down;
    }

    /// Bowls the ball at `framesASecond`, presses as it is released and follows the path until the ball is met.
    /// `beforeFrame` runs before each frame, with the time since the release.
    BallHit Meet(int framesASecond, const Path& path, const std::function<void(double)>& beforeFrame = {}) {
        StartNets(1);
        frame = 1.0 / framesASecond;
        Release(kBall);
        Input::Post({.kind = InputEvent::Kind::FingerDown, .position = kOpenSpace});
        engine->Step(frame);
        for (int step = 2; !ball.hit && step < 5 * framesASecond; ++step) {
            const double time = step * frame;
            if (beforeFrame) beforeFrame(time);
            const Vector2 at = kOpenSpace + Vector2{0, -kPick - Along(path, time)};
            Input::Post({.kind = InputEvent::Kind::FingerMove, .position = at});
            engine->Step(frame);
        }
        Time::SetScale(1);
        const BallReport& report = PlayOut();
        Input::Post({.kind = InputEvent::Kind::FingerUp});
        Play(0.1);
        EXPECT_TRUE(report.hit) << framesASecond << " frames a second";
        return report.hit.value_or(BallHit{});
    }
};

TEST_F(SwingRate, ASweepMeetsTheBallWhereItPassesTheBat) {
    // From the backlift down past the stick's centre, 150 below it, as the ball arrives, and on to the far rim.
    const Path sweep{{0.81, 0}, {1.14, 300}};
    std::vector<float> z;
    for (const int rate : kRates) z.push_back(Meet(rate, sweep).contactPoint.z);
    EXPECT_NEAR(z[0], z[1], 0.15F) << "30 against 60 frames a second";
    EXPECT_NEAR(z[2], z[1], 0.15F) << "144 against 60 frames a second";
}

TEST_F(SwingRate, TheFaceOpensAlikeAtEveryRate) {
    // Taken to the stick's centre, jerked back a little, eased back towards the backlift, then swept through the ball.
    const Path steppedBack{{0.05, 0}, {0.25, 150}, {0.3, 150}, {0.3, 126}, {0.7, 45}, {0.86, 45}, {1.15, 300}};
    std::vector<float> rises;
    for (const int rate : kRates) rises.push_back(Meet(rate, steppedBack).direction.y);
    EXPECT_NEAR(rises[0], rises[1], 0.15F) << "30 against 60 frames a second, stepped back";
    EXPECT_NEAR(rises[2], rises[1], 0.15F) << "144 against 60 frames a second, stepped back";

    for (const int rate : kRates) {
        // Held at the backlift, when the stick is placed afresh under the still finger just before the ball.
        bool isPlaced = false;
        const auto rePlace = [&isPlaced](double time) {
            if (time >= 0.94 && !std::exchange(isPlaced, true)) {
                JoystickDecider::instance->singleJoystick->UpdateJoystickShape(ShotType::Pulls, 100,
                                                                               kOpenSpace + Vector2{0, -kPick});
            }
        };
        EXPECT_LT(Meet(rate, {}, rePlace).direction.y, 0) << rate << " frames a second, placed afresh";
        // Held, then taken slowly to the stick's centre while the clock stands still.
        const auto freeze = [](double time) { Time::SetScale(time >= 0.95 && time < 1.95 ? 0 : 1); };
        EXPECT_LT(Meet(rate, {{0.95, 0}, {1.95, 165}}, freeze).direction.y, 0) << rate << " frames a second, frozen";
    }
}

}  // namespace
}  // namespace brix
