#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MatchTest.h"
#include "game/batting/input/FloatingJoystick2.h"
#include "game/batting/input/JoystickDecider.h"

namespace brix {
namespace {

constexpr int kRates[] = {30, 60, 144};

/// In degrees clockwise from up.
Vector2 Way(float degrees) {
    const float angle = degrees * math::kDegToRad;
    return {std::sin(angle), std::cos(angle)};
}

/// The thumb on the single shot stick in the nets, played at several frame rates. A screen reports it 120 times a
/// second on its own clock, where it is then: the same reports at every rate.
class StickRate : public MatchTest {
protected:
    void StartAt(int framesASecond) {
        StartNets(1);
        frame = 1.0 / framesASecond;
        thumb = bot::Thumb(0, bot::Thumb::Panel(120, 0.0031));
    }

    void Frame() {
        thumb.Step(frame);
        engine->Step(frame);
    }

    void PlayFor(double seconds) {
        for (double played = frame / 2; played < seconds; played += frame) Frame();
    }

    /// Lets go and lets the stick settle.
    void Lift() {
        thumb.Lift();
        PlayFor(0.1);
    }
};

TEST_F(StickRate, TheFaceTurnsAlikeAtEveryRate) {
    struct Sweep {
        const char* name;
        float pick;
        float way;
        float length;
        float speed;
    };
    // A pull swept up across the stick, past its centre; a drive swept fast and aslant, on to the rim.
    constexpr Sweep kSweeps[] = {{"pull", 68, 45, 380, 900}, {"drive", 180, 135, 300, 1800}};
    for (const Sweep& sweep : kSweeps) {
        // The face's angle at the end of each frame from the start of the sweep.
        std::map<int, std::vector<float>> angles;
        for (const int rate : kRates) {
            StartAt(rate);
            const Ref<GameObject> face = GameObject::Find("batsmanParent")->FindDescendant("batFace");
            StartGesture({.from = kOpenSpace, .to = kOpenSpace + Way(sweep.pick) * kPick, .hold = 10});
            PlayFor(0.3);
            ToCommonMoment();
            thumb.Drag({.to = kOpenSpace + Way(sweep.pick) * kPick + Way(sweep.way) * sweep.length,
                        .travel = sweep.length / sweep.speed,
                        .hold = 10});
            for (int i = 0; i < rate / 2; ++i) {
                Frame();
                angles[rate].push_back(face->LocalEulerAngles().z);
            }
            Lift();
        }
        // At the ends of frames that end together with one at 60 a second.
        for (const int rate : {30, 144}) {
            for (std::size_t i = 0; i < angles[rate].size(); ++i) {
                if ((i + 1) * 60 % rate != 0) continue;
                const std::size_t atSixty = (i + 1) * 60 / rate - 1;
                EXPECT_NEAR(angles[rate][i], angles[60][atSixty], 1)
                    << sweep.name << " at " << rate << " frames a second, " << (i + 1) << " frames into the sweep";
            }
        }
    }
}

TEST_F(StickRate, AFastFlickPlacesTheBaseFromTheFirstReportPastThePick) {
    // A drive, a pull and a cut, each flicked straight on from the press.
    for (const float way : {180.0F, 68.0F, 296.0F}) {
        for (const float speed : {900.0F, 1800.0F}) {
            std::vector<Rect> bases;
            std::optional<Vector2> picked;
            for (const int rate : kRates) {
                StartAt(rate);
                StartGesture({.from = kOpenSpace,
                              .to = kOpenSpace + Way(way) * kSwipeLength,
                              .travel = kSwipeLength / speed,
                              .hold = 1});
                PlayFor(0.1);
                bases.push_back(JoystickDecider::instance->GetSingleJoystick()->BaseRect());
                if (rate == 60) picked = JoystickDecider::instance->GetSingleJoystick()->PickPlace();
                Lift();
            }
            const std::string name = std::to_string(static_cast<int>(way)) + " degrees at " +
                                     std::to_string(static_cast<int>(speed)) + " units a second";
            for (const std::size_t other : {0, 2}) {
                EXPECT_LT(Distance(bases[other].Center(), bases[1].Center()), 0.01F)
                    << name << ", " << kRates[other] << " against 60 frames a second";
            }
            // The drive's base comes so that the finger, where it was first reported past the pick, is on the middle
            // of its top rim.
            ASSERT_TRUE(picked) << name;
            if (way == 180) {
                EXPECT_NEAR(bases[1].Max().y, picked->y, 0.01F) << name;
                EXPECT_NEAR(bases[1].Center().x, picked->x, 0.01F) << name;
            }
        }
    }
}

}  // namespace
}  // namespace brix
