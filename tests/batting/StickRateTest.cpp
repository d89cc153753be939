#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MatchTest.h"
#include "engine/device/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/batting/input/FloatingJoystick2.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/frame/events/HalvEventHandler.h"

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
    StickRate() {
        HalvEventHandler::Observers().Add(&listening, [this](EventID event, const Payload& payload) {
            if (event == EventID::EVENT_ON_SHOT_JOYSTICK_DOWN) isPicked = true;
            if (event != EventID::EVENT_BATTER_SWIPE_FORCE || !isPicked) return;
            if (!told) told = payload.Get<float>();
            fastest = std::max(fastest, payload.Get<float>());
        });
    }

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

    /// Hands out each of these timed touches in the first frame that ends after it, for that long from now, and
    /// notes the paces that the bus tells of after the pick.
    void PlayTouches(const std::vector<InputEvent>& events, double seconds) {
        told.reset();
        fastest = 0;
        isPicked = false;
        std::size_t next = 0;
        for (double end = Time::RealNow() + frame, until = Time::RealNow() + seconds; end < until; end += frame) {
            for (; next < events.size() && *events[next].time <= end; ++next) Input::Post(events[next]);
            engine->Step(frame);
        }
    }

    /// The first pace that the bus told of after the pick, and the fastest.
    std::optional<float> told;
    float fastest = 0;

private:
    const Object listening;
    bool isPicked = false;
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

TEST_F(StickRate, AFastFlickPlacesTheBaseFromWhereItPassedThePick) {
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
            // The drive's base comes so that the finger, where it passed the pick, is on the middle of its top rim.
            ASSERT_TRUE(picked) << name;
            if (way == 180) {
                EXPECT_NEAR(bases[1].Max().y, picked->y, 0.01F) << name;
                EXPECT_NEAR(bases[1].Center().x, picked->x, 0.01F) << name;
            }
        }
    }
}

TEST_F(StickRate, ADragSetsOffWhereItPassedThePickHoweverOftenItIsReported) {
    // A drive dragged from a still finger, reported 240, 60 and 120 times a second, each first as it has just set off:
    // the first report past the pick comes 4 to 30 units out, but the stroke sets off, and the base is placed, where
    // the finger passed the pick.
    constexpr double kReportRates[] = {240, 60, 120};
    for (const float speed : {900.0F, 1800.0F}) {
        std::vector<double> setOffs;
        std::vector<Vector2> bases;
        for (const double reports : kReportRates) {
            StartAt(60);
            ToCommonMoment();
            const double setOff = Time::RealNow() + 0.2;
            thumb = bot::Thumb(0, bot::Thumb::Panel(reports, setOff + 0.001));
            thumb.Start({.from = kOpenSpace,
                         .to = kOpenSpace + Way(180) * kSwipeLength,
                         .rest = 0.1,
                         .travel = kSwipeLength / speed,
                         .hold = 1,
                         .at = setOff - 0.1});
            PlayFor(0.4);
            const FloatingJoystick2& stick = *JoystickDecider::instance->GetSingleJoystick();
            ASSERT_TRUE(stick.StrokeFrom()) << reports << " reports a second";
            setOffs.push_back(*stick.StrokeFrom() - setOff);
            bases.push_back(stick.BaseRect().Center() - kOpenSpace);
            Lift();
        }
        for (const std::size_t other : {1, 2}) {
            SCOPED_TRACE(testing::Message()
                         << kReportRates[other] << " against 240 reports a second at " << speed << " units a second");
            EXPECT_NEAR(setOffs[other], setOffs[0], 0.001);
            EXPECT_LT(Distance(bases[other], bases[0]), 0.5F);
        }
    }
}

TEST_F(StickRate, APicksPaceIsTheFingersHoweverItsMovesAreTakenIn) {
    // A drive swept at 900 units a second from the press, at once or after a rest, by a mouse that reports every 4 ms
    // or once a frame. The window may take nothing in for the first part of each frame, as it draws: what came then is
    // stamped as that ends, the press too. The pick's pace is the first that the bus tells of after the pick, and
    // the sweep's paces after it keep to the finger's too, where the stamps are true.
    constexpr float kSpeed = 900;
    const auto inUnits = [](float pace) {
        // The drive's base is as tall as two of its radii.
        return pace * JoystickDecider::instance->GetSingleJoystick()->background->Size().y / 2;
    };
    const auto pickPace = [&](double rest, double busy, double report, double phase) {
        const double start = Time::RealNow();
        const auto stamp = [&](double time) {
            const double frameStart = start + std::floor((time - start) / frame) * frame;
            return std::max(time, frameStart + busy);
        };
        std::vector<InputEvent> events{{.kind = InputEvent::Kind::FingerDown, .position = kOpenSpace}};
        events.back().time = stamp(start + 0.002);
        for (double moved = phase * report; moved < 0.1; moved += report) {
            const Vector2 place = kOpenSpace + Way(180) * kSpeed * static_cast<float>(moved);
            events.push_back(
                {.kind = InputEvent::Kind::FingerMove, .position = place, .time = stamp(start + 0.002 + rest + moved)});
        }
        PlayTouches(events, 0.4);
        const std::pair paces{inUnits(told.value_or(0)), inUnits(fastest)};
        Input::Post({.kind = InputEvent::Kind::FingerUp, .position = kOpenSpace, .time = Time::RealNow()});
        PlayFor(0.3);
        return paces;
    };
    StartAt(60);
    // The stick learns how often the mouse reports from a finger on the move.
    pickPace(0.1, 0, 0.004, 0.25);
    for (const double rest : {0.0, 0.1}) {
        for (const double busy : {0.0, 0.01}) {
            for (const double phase : {0.25, 0.75}) {
                SCOPED_TRACE(testing::Message()
                             << rest << " s of rest, " << busy << " s busy, first move " << phase << " of a report in");
                const auto [pick, sweep] = pickPace(rest, busy, 0.004, phase);
                EXPECT_NEAR(pick, kSpeed, 0.05F * kSpeed);
                if (busy == 0) {
                    EXPECT_NEAR(sweep, kSpeed, 0.05F * kSpeed);
                }
            }
        }
    }
    // Once a frame after a rest, the first report past the pick may come at any moment after the finger set off: the
    // way on to the next tells its pace.
    for (const int framesASecond : {60, 30}) {
        StartAt(framesASecond);
        pickPace(0.1, 0, frame, 0.5);
        for (const double phase : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(testing::Message() << framesASecond << " frames a second, first report " << phase
                                            << " of a frame after it set off");
            const auto [pick, sweep] = pickPace(0.1, 0, frame, phase);
            EXPECT_NEAR(pick, kSpeed, 0.05F * kSpeed);
            EXPECT_NEAR(sweep, kSpeed, 0.05F * kSpeed);
        }
    }
}

TEST_F(StickRate, APickJustAfterARestThatTheFingerLiftsFromSoonHasOnePaceAtEveryRate) {
    // Three moves 4 ms apart at 900 units a second after a rest, and the lift 4 ms after the last, where it stopped:
    // the pick's pace is that of the moves, whether the lift comes in the frame of the pick or later.
    std::map<int, float> paces;
    for (const int rate : kRates) {
        StartAt(rate);
        PlayFor(0.2);
        const double start = Time::RealNow();
        std::vector<InputEvent> events{{.kind = InputEvent::Kind::FingerDown, .position = kOpenSpace}};
        events.back().time = start + 0.002;
        Vector2 place;
        for (int move = 0; move < 3; ++move) {
            place = kOpenSpace + Way(180) * 900.0F * static_cast<float>(0.002 + move * 0.004);
            events.push_back(
                {.kind = InputEvent::Kind::FingerMove, .position = place, .time = start + 0.102 + move * 0.004});
        }
        events.push_back({.kind = InputEvent::Kind::FingerUp, .position = place, .time = start + 0.114});
        PlayTouches(events, 0.4);
        ASSERT_TRUE(told) << rate << " frames a second";
        paces[rate] = *told;
    }
    for (const int rate : {30, 144}) EXPECT_FLOAT_EQ(paces[rate], paces[60]) << rate << " frames a second";
}

}  // namespace
}  // namespace brix
